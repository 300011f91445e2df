// The parents page's view model on a real registry with silent engines: the profile rows and
// their subtitles, every setting stored at once and felt at once (volumes on the next sound),
// the system-voice row for the language being learned, trying the voice, and removing the
// last child sending the family back to onboarding.
#include "features/parents/ParentsController.h"
#include "l10n/Localization.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

// Tests attach a ParentsController to a real registry and use its setters as the page would. They
// check that a change reaches the registry, the stored text, or the engines' record of sounds,
// calls and spoken words. Settings and family changes can be read back at once, while the voice
// row and the sounds arrive later and need a wait.
class ParentsControllerTest : public test::GameRegistryFixture {
protected:
    // The order of the list matters: it is the order in which the rows are expected.
    void givenFamily(const QList<Profile>& profiles)
    {
        for (const Profile& profile : profiles)
            registry->familyNotifier().upsert(profile);
    }
    // Waits for an answer of whatever kind, "ready", "missing" or "silent", and returns false
    // after 2 seconds of "pending". It is of no use for a move from one answer to another, because
    // it returns at once.
    bool waitForVoice(const ParentsController& parents)
    {
        return QTest::qWaitFor([&] { return parents.voiceState() != QStringLiteral("pending"); },
                               2000);
    }
};

// Nullopt stands for no role text at all and an empty string for one left blank; the cases below
// treat both as no custom role.
AdultProfile adultWith(AdultRole role, std::optional<QString> custom)
{
    AdultProfile a = test::adult(QStringLiteral("a1"));
    a.role = role;
    a.roleCustom = std::move(custom);
    return a;
}

TEST(ParentsSubtitle, NamesTheBandAndGenderOfAChildAndTheRoleOfAGrownUp)
{
    ChildProfile girl = test::child(QStringLiteral("c1"), AgeBand::a45);
    girl.gender = GrammaticalGender::female;
    ChildProfile small = test::child(QStringLiteral("c2"), AgeBand::a23);
    // A custom role is trimmed, so "  zia Pina " reads "zia Pina", and it wins over the named
    // role, so a grandpa called "Nonno Gino" shows that name. With no text or an empty one, the
    // role's own name is shown.
    const struct {
        Profile profile;
        QString subtitle;
    } cases[] = {
        {girl, QStringLiteral("4-5 · female")},
        {small, QStringLiteral("2-3 · neutral")},
        {test::child(QStringLiteral("c3"), AgeBand::a67), QStringLiteral("6-7 · neutral")},
        {adultWith(AdultRole::mom, std::nullopt), QStringLiteral("mom")},
        {adultWith(AdultRole::other, std::nullopt), QStringLiteral("other")},
        {adultWith(AdultRole::other, QString()), QStringLiteral("other")},
        {adultWith(AdultRole::other, QStringLiteral("  zia Pina ")), QStringLiteral("zia Pina")},
        {adultWith(AdultRole::grandpa, QStringLiteral("Nonno Gino")), QStringLiteral("Nonno Gino")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParentsController::subtitleOf(c.profile), c.subtitle);
}

TEST(ParentsSubtitle, AnItalianParentReadsItalianNames)
{
    Localization italian;
    // The translation is installed on the application, not on one object, so it reaches static
    // functions such as subtitleOf().
    italian.install(*QCoreApplication::instance(), QStringLiteral("it"));
    ChildProfile girl = test::child(QStringLiteral("c1"), AgeBand::a45);
    girl.gender = GrammaticalGender::female;
    EXPECT_EQ(ParentsController::subtitleOf(girl), QStringLiteral("4-5 · femmina"));
    EXPECT_EQ(ParentsController::subtitleOf(adultWith(AdultRole::dad, std::nullopt)),
              QStringLiteral("papà"));
    EXPECT_EQ(ParentsController::languageLabel(TargetLanguage::es419),
              QStringLiteral("Spagnolo (America Latina)"));
    // Puts English back for the tests that follow in the same process. The checks above use
    // EXPECT, so a failure there does not skip this step.
    Localization english;
    english.install(*QCoreApplication::instance(), QStringLiteral("en"));
}

TEST_F(ParentsControllerTest, ListsTheFamilyInOrderAndRedrawsWhenItChanges)
{
    givenFamily(
        {test::ada(), test::adult(QStringLiteral("a1")), test::child(QStringLiteral("c2"))});
    ParentsController parents;
    parents.attach(ScreenServices::of(*registry));
    // Connected after attach(), so the count starts from the change made below.
    QSignalSpy redrawn(&parents, &ParentsController::familyChanged);

    const QVariantList rows = parents.profiles();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap().value("id").toString(), test::ada().id);
    EXPECT_TRUE(rows[0].toMap().value("child").toBool());
    EXPECT_FALSE(rows[1].toMap().value("child").toBool());
    // The row carries the profile as its concrete type, so it is read as an AdultProfile and not
    // as the general Profile.
    EXPECT_EQ(rows[1].toMap().value("profile").value<AdultProfile>().id, QStringLiteral("a1"));
    EXPECT_EQ(rows[2].toMap().value("subtitle").toString(), QStringLiteral("4-5 · neutral"));

    parents.removeProfile(QStringLiteral("a1"));
    EXPECT_GE(redrawn.count(), 1);
    // Read without waiting: the removal has to show as soon as the call returns.
    EXPECT_EQ(parents.profiles().size(), 2);
}

TEST_F(ParentsControllerTest, RemovingTheOnlyChildLeavesAFamilyThatNeedsOnboarding)
{
    givenFamily({test::ada()});
    ParentsController parents;
    parents.attach(ScreenServices::of(*registry));
    parents.removeProfile(test::ada().id);
    EXPECT_TRUE(parents.profiles().isEmpty());
    EXPECT_TRUE(registry->family().needsOnboarding());
}

TEST_F(ParentsControllerTest, EverySettingIsStoredAtOnceAndNonsenseIsIgnored)
{
    ParentsController parents;
    parents.attach(ScreenServices::of(*registry));
    QSignalSpy redrawn(&parents, &ParentsController::settingsChanged);

    parents.setTargetLanguage(QStringLiteral("es-419"));
    parents.setWordsMode(QStringLiteral("native"));
    parents.setReduceMotion(true);
    parents.setSessionMinutes(20);
    // The unknown values come after valid ones, so ignoring them is visible: es-419 and native
    // must still be there, not a default.
    parents.setTargetLanguage(QStringLiteral("klingon"));
    parents.setWordsMode(QStringLiteral("loud"));

    const AppSettings& settings = registry->settings();
    EXPECT_EQ(settings.targetLanguage, TargetLanguage::es419);
    EXPECT_EQ(settings.wordsMode, WordsMode::native);
    EXPECT_TRUE(settings.reduceMotion);
    EXPECT_EQ(settings.sessionMinutes, 20);
    EXPECT_EQ(parents.languageIndex(), 3);
    EXPECT_EQ(parents.languageName(), QStringLiteral("Spanish (Latin America)"));
    EXPECT_EQ(parents.sessionMinutes(), 20);
    // One redraw at least for each of the four accepted settings.
    EXPECT_GE(redrawn.count(), 4);

    // On the page 0 stands for no limit; it is stored as an absent value and reads back as 0.
    parents.setSessionMinutes(0);
    EXPECT_EQ(registry->settings().sessionMinutes, std::nullopt);
    EXPECT_EQ(parents.sessionMinutes(), 0);

    // What a fresh start reads back.
    const AppSettings stored =
        AppSettings::fromStoredText(registry->sharedPreferences().getString("settings_v1"));
    EXPECT_EQ(stored.targetLanguage, TargetLanguage::es419);
    EXPECT_TRUE(stored.reduceMotion);
}

TEST_F(ParentsControllerTest, AMovedVolumeSliderChangesTheNextSoundAndTheNextWord)
{
    ParentsController parents;
    parents.attach(ScreenServices::of(*registry));
    // No restart or new attach between the slider and the sound: the volume must already hold for
    // the very next note.
    parents.setEffectsVolume(0.25);
    registry->audioService().play(Instrument::piano, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !audio->plays.isEmpty(); }, 2000));
    EXPECT_DOUBLE_EQ(audio->plays.last().volume, 0.25);

    parents.setVoiceVolume(0.5);
    await(registry->speechService().say(QStringLiteral("ciao")));
    // The engine keeps its calls as text, so the volume is looked for as the words it logged.
    EXPECT_TRUE(tts->calls.contains(QStringLiteral("volume 0.5")))
        << tts->calls.join(", ").toStdString();
}

TEST_F(ParentsControllerTest, TheVoiceRowSaysWhetherTheLanguageHasASystemVoice)
{
    // The voices are set before attach(). The language being learned starts as English, which
    // en-GB covers.
    tts->installed = {QStringLiteral("it-IT"), QStringLiteral("en-GB")};
    ParentsController parents;
    parents.attach(ScreenServices::of(*registry));
    ASSERT_TRUE(waitForVoice(parents));
    EXPECT_EQ(parents.voiceState(), QStringLiteral("ready"));
    EXPECT_EQ(parents.voiceText(), QStringLiteral("System voice ready for English"));

    // Portuguese is not among the installed voices. The old "ready" must be gone when this call
    // returns, or the wait below would end on it at once.
    parents.setTargetLanguage(QStringLiteral("pt-BR"));
    ASSERT_TRUE(waitForVoice(parents));
    EXPECT_EQ(parents.voiceState(), QStringLiteral("missing"));
    // Just the start is compared, so the advice after the colon can be reworded.
    EXPECT_TRUE(
        parents.voiceText().startsWith(QStringLiteral("No system voice for Portuguese (Brazil): ")))
        << parents.voiceText().toStdString();
}

// A speech server that has not answered is not a missing voice: the row says it keeps trying,
// and once the server lists its voices, showing the page again says the voice is ready.
TEST_F(ParentsControllerTest, TheVoiceRowSaysWhenTheSpeechServerDoesNotAnswer)
{
    tts->installed = {QStringLiteral("it-IT"), QStringLiteral("en-GB")};
    // en-GB is installed, but listing the voices fails, so the row cannot know it and must say
    // "silent" and not "missing".
    tts->voicesError = QStringLiteral("nessuna risposta dal motore");
    ParentsController parents;
    parents.attach(ScreenServices::of(*registry));
    ASSERT_TRUE(waitForVoice(parents));
    EXPECT_EQ(parents.voiceState(), QStringLiteral("silent"));
    EXPECT_TRUE(parents.voiceText().contains(QStringLiteral("keeps trying")));

    tts->voicesError.clear();
    QTest::qWait(1100);
    parents.setShown(false);
    parents.setShown(true);
    // Waits for "ready" by name: the state is already "silent", and waitForVoice() would return at
    // once.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return parents.voiceState() == QStringLiteral("ready"); }, 3000));
}

TEST_F(ParentsControllerTest, TryingTheVoiceSpeaksASampleInTheLanguageBeingLearned)
{
    tts->installed = {QStringLiteral("it-IT"), QStringLiteral("en-GB"), QStringLiteral("es-ES")};
    ParentsController parents;
    parents.attach(ScreenServices::of(*registry));
    parents.setTargetLanguage(QStringLiteral("es-ES"));
    parents.tryVoice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tts->spoken.isEmpty(); }, 2000));
    // Compared with the controller's own sample, so its wording can change without touching this
    // test.
    EXPECT_EQ(tts->spoken.last(), ParentsController::voiceSample(TargetLanguage::esEs));
    EXPECT_TRUE(tts->calls.contains(QStringLiteral("language es-ES")));
    // The voice row names the voice that spoke.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The name is waited for separately, since it can reach the row later than the spoken
            // word.
            return parents.voiceText().contains(QStringLiteral("Voice used: Test voice es-ES"));
        },
        2000))
        << parents.voiceText().toStdString();
}

} // namespace
