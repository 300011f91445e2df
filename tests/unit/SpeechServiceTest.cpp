// The speech service's rules on the fake engine: locale resolution, the words modes, recorded
// voices first, the newest request winning, and the bound on an utterance that never ends.
#include "audio/SpeechService.h"
#include "audio/FakeTtsEngine.h"
#include "support/Debian12Voices.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>
#include <vector>

using namespace lunaroo;
using lunaroo::test::await;
using namespace std::chrono_literals;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

Item dog(std::optional<QString> recordedItalian = std::nullopt, bool withEnglish = true)
{
    Item item;
    item.id = s("dog");
    item.word.set(s("it"), s("cane"));
    if (withEnglish)
        item.word.set(s("en"), s("dog"));
    if (recordedItalian)
        item.audio = LocalizedText({{s("it"), *recordedItalian}});
    return item;
}

class SpeechServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeTtsEngine> engine = std::make_shared<FakeTtsEngine>();
    QStringList playedRecordings;
    bool recordingFails = false;
    std::unique_ptr<SpeechService> speech = make();

    std::unique_ptr<SpeechService> make(std::chrono::milliseconds bound = 8s)
    {
        VoicePlayer player = [this](QString id) -> QCoro::Task<> {
            return play(this, std::move(id));
        };
        return std::make_unique<SpeechService>(engine, player, bound);
    }

    static QCoro::Task<> play(SpeechServiceTest* test, QString id)
    {
        test->playedRecordings.append(id);
        if (test->recordingFails)
            throw std::runtime_error("registrazione " + id.toStdString() + " non trovata");
        co_return;
    }
};

} // namespace

TEST_F(SpeechServiceTest, BlankTextTouchesNothing)
{
    await(speech->say(s("   ")));
    await(speech->say(QString()));
    EXPECT_TRUE(engine->calls.isEmpty());
    EXPECT_EQ(engine->voicesCalls, 0);
}

TEST_F(SpeechServiceTest, ResolvesLocalesAgainstTheInstalledVoicesOnce)
{
    engine->installed = {s("it-IT"), s("en-GB")};
    const struct {
        const char* requested;
        std::optional<QString> expected;
    } cases[] = {
        {"it-IT", s("it-IT")},   {"en-US", s("en-gb")},   {"EN-gb", s("EN-gb")},
        {"es-ES", std::nullopt}, {"es-ES", std::nullopt}, {"en-GB", s("en-GB")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(await(speech->resolveLocale(s(c.requested))), c.expected) << c.requested;
    EXPECT_EQ(engine->voicesCalls, 1);
    EXPECT_EQ(await(speech->installedLocales()), (QStringList{s("it-it"), s("en-gb")}));
}

TEST_F(SpeechServiceTest, PrefersTheFirstListedVoiceOfTheLanguage)
{
    // As espeak-ng lists it: Portuguese only as Brazilian, Spanish in two variants.
    engine->installed = {s("pt-BR"), s("es-419"), s("es-ES"), s("en_US")};
    EXPECT_EQ(await(speech->resolveLocale(s("pt-PT"))), s("pt-br"));
    EXPECT_EQ(await(speech->resolveLocale(s("es-MX"))), s("es-419"));
    EXPECT_EQ(await(speech->resolveLocale(s("en-GB"))), s("en_us"));
}

TEST_F(SpeechServiceTest, PrefersTheVoiceOfTheSameVariantOverTheFirstListed)
{
    const struct {
        std::vector<const char*> installed;
        const char* requested;
        const char* expected;
    } cases[] = {
        {{"es-ES", "es-419"}, "es-419", "es-419"}, {{"es-es", "es-mx"}, "es-419", "es-mx"},
        {{"es-es", "es-419"}, "es-MX", "es-419"},  {{"es-419", "es-es"}, "es-ES", "es-ES"},
        {{"pt-PT", "pt-BR"}, "pt-BR", "pt-BR"},    {{"pt-br", "pt"}, "pt-PT", "pt"},
        {{"en-gb", "en_us"}, "en-US", "en_us"},    {{"es-es", "it-it"}, "es-419", "es-es"},
    };
    for (const auto& c : cases) {
        auto listing = std::make_shared<FakeTtsEngine>();
        listing->installed.clear();
        for (const char* voice : c.installed)
            listing->installed.append(s(voice));
        const std::string from = listing->installed.join(u' ').toStdString();
        SpeechService own(listing);
        EXPECT_EQ(await(own.resolveLocale(s(c.requested))), s(c.expected))
            << c.requested << " from " << from;
    }
}

TEST_F(SpeechServiceTest, WithoutAVoiceListEveryLocaleResolvesToItself)
{
    engine->installed = {};
    EXPECT_EQ(await(speech->resolveLocale(s("es-ES"))), s("es-ES"));

    auto failing = std::make_shared<FakeTtsEngine>();
    failing->voicesError = s("speechd assente");
    SpeechService other(failing);
    test::LogCapture log;
    EXPECT_EQ(await(other.resolveLocale(s("pt-PT"))), s("pt-PT"));
    EXPECT_EQ(await(other.resolveLocale(s("en-GB"))), s("en-GB"));
    EXPECT_EQ(failing->voicesCalls, 1);
    EXPECT_EQ(log.count(s("SpeechService: elenco lingue non disponibile (speechd assente)")), 1);
}

// A speech server still starting (or restarting) fails the voice list: it is asked again at a
// later word once a pause has passed, and the voices it then lists are used for the run.
TEST_F(SpeechServiceTest, AFailedVoiceListIsAskedAgainAfterAPause)
{
    engine->voicesError = s("nessuna risposta dal motore");
    engine->installed = {s("es-es"), s("it-it")};
    test::LogCapture log;
    EXPECT_EQ(await(speech->resolveLocale(s("es-419"))), s("es-419"));
    EXPECT_EQ(await(speech->resolveLocale(s("es-419"))), s("es-419"));
    EXPECT_EQ(engine->voicesCalls, 1); // not again at once
    EXPECT_EQ(log.count(s("nuovo tentativo tra 1 s")), 1);

    engine->voicesError.clear();
    QTest::qWait(1100);
    EXPECT_EQ(await(speech->resolveLocale(s("es-419"))), s("es-es"));
    EXPECT_EQ(engine->voicesCalls, 2);
    EXPECT_EQ(await(speech->resolveLocale(s("es-419"))), s("es-es"));
    EXPECT_EQ(engine->voicesCalls, 2); // listed once it worked
}

TEST_F(SpeechServiceTest, ConfiguresTheEngineBeforeEveryUtterance)
{
    speech->setVolume(1.7);
    await(speech->say(s("ciao")));
    speech->setVolume(0.4);
    await(speech->say(s("bravo")));
    EXPECT_EQ(engine->calls,
              (QStringList{s("stop"), s("language it-IT"), s("volume 1"), s("rate 0.42"),
                           s("pitch 1.05"), s("speak ciao"), s("stop"), s("volume 0.4"),
                           s("rate 0.42"), s("pitch 1.05"), s("speak bravo")}));
    EXPECT_EQ(engine->finished, (QStringList{s("ciao"), s("bravo")}));
}

TEST_F(SpeechServiceTest, WithoutAVoiceItStaysSilentAndSaysWhy)
{
    test::LogCapture log;
    await(speech->say(s("hola"), s("es-ES")));
    EXPECT_TRUE(engine->spoken.isEmpty());
    EXPECT_EQ(log.count(s("SpeechService: nessuna voce per es-ES, non pronuncio \"hola\"")), 1);
}

TEST_F(SpeechServiceTest, EngineFailuresAreLoggedNotThrown)
{
    engine->speakError = s("server caduto");
    test::LogCapture log;
    await(speech->say(s("ciao")));
    EXPECT_EQ(log.count(s("SpeechService: TTS non disponibile (server caduto)")), 1);
}

TEST_F(SpeechServiceTest, WordsModesSayTheRightWords)
{
    const struct {
        WordsMode mode;
        bool withEnglish;
        QStringList expected;
    } cases[] = {
        {WordsMode::native, true, {s("cane")}},
        {WordsMode::target, true, {s("dog")}},
        {WordsMode::both, true, {s("cane"), s("dog")}},
        {WordsMode::both, false, {s("cane")}},
        {WordsMode::target, false, {}},
    };
    for (const auto& c : cases) {
        engine->spoken.clear();
        engine->calls.clear();
        await(speech->sayItem(dog(std::nullopt, c.withEnglish), c.mode, TargetLanguage::enGb));
        EXPECT_EQ(engine->spoken, c.expected) << wordsModeName(c.mode).toStdString();
    }
    // The target word in the target voice (resolved: en-GB is installed).
    EXPECT_TRUE(engine->calls.isEmpty());
    engine->calls.clear();
    await(speech->sayItemIn(dog(), s("en-GB")));
    EXPECT_TRUE(engine->calls.contains(s("language en-GB")));
    EXPECT_EQ(engine->spoken.last(), s("dog"));
}

TEST_F(SpeechServiceTest, TheVoiceReadsAWordsSpokenFormAndARecordingStillComesFirst)
{
    // GIVEN an item whose spelling the voices misread, with spoken forms for Italian, Portuguese
    // and Brazilian Portuguese, on a device with voices for both variants.
    engine->installed = {s("it-IT"), s("pt-PT"), s("pt-BR")};
    Item skate;
    skate.id = s("skateboard");
    skate.word = LocalizedText({{s("it"), s("skateboard")}, {s("pt"), s("skate")}});
    skate.say = LocalizedText(
        {{s("it"), s("skéitbord")}, {s("pt"), s("esqueite")}, {s("pt-BR"), s("isqueite")}});
    const struct {
        WordsMode mode;
        TargetLanguage target;
        QStringList expected;
    } cases[] = {
        {WordsMode::native, TargetLanguage::ptPt, {s("skéitbord")}},
        {WordsMode::target, TargetLanguage::ptPt, {s("esqueite")}},
        {WordsMode::both, TargetLanguage::ptBr, {s("skéitbord"), s("isqueite")}},
    };
    for (const auto& c : cases) {
        engine->spoken.clear();
        await(speech->sayItem(skate, c.mode, c.target));
        EXPECT_EQ(engine->spoken, c.expected) << wordsModeName(c.mode).toStdString();
    }
    engine->spoken.clear();
    await(speech->sayItemIn(skate, s("pt-BR")));
    EXPECT_EQ(engine->spoken, QStringList{s("isqueite")});

    // A parent's recording of the word is played, never the spoken form.
    engine->spoken.clear();
    skate.audio = LocalizedText({{s("it"), s("voice_skateboard_it")}});
    await(speech->sayItem(skate, WordsMode::native, TargetLanguage::ptPt));
    EXPECT_EQ(playedRecordings, QStringList{s("voice_skateboard_it")});
    EXPECT_TRUE(engine->spoken.isEmpty());
}

TEST_F(SpeechServiceTest, BothModePausesBetweenTheLanguages)
{
    auto task = speech->sayItem(dog(), WordsMode::both, TargetLanguage::enUs);
    // Well inside the pause, only the Italian word has been spoken.
    QTest::qWait(100);
    EXPECT_EQ(engine->spoken, QStringList{s("cane")});
    await(std::move(task));
    EXPECT_EQ(engine->spoken, (QStringList{s("cane"), s("dog")}));
    EXPECT_TRUE(engine->calls.contains(s("language en-gb"))); // en-US resolved to en-GB
}

TEST_F(SpeechServiceTest, ARecordedVoiceComesFirstAndTheEngineStandsInWhenItFails)
{
    await(speech->sayItem(dog(s("voice_dog_it")), WordsMode::native, TargetLanguage::enGb));
    EXPECT_EQ(playedRecordings, QStringList{s("voice_dog_it")});
    EXPECT_TRUE(engine->spoken.isEmpty());

    recordingFails = true;
    test::LogCapture log;
    await(speech->sayItem(dog(s("voice_dog_it")), WordsMode::native, TargetLanguage::enGb));
    EXPECT_EQ(engine->spoken, QStringList{s("cane")});
    EXPECT_EQ(log.count(s("SpeechService: audio registrato mancante (voice_dog_it), uso il TTS")),
              1);

    // No player at all: the same fallback.
    SpeechService noPlayer(engine);
    await(noPlayer.sayItem(dog(s("voice_dog_it")), WordsMode::native, TargetLanguage::enGb));
    EXPECT_EQ(engine->spoken, (QStringList{s("cane"), s("cane")}));
}

TEST_F(SpeechServiceTest, TheNewestRequestWins)
{
    // The first utterance is running when the second arrives: it is cut off.
    engine->utterance = 200ms;
    auto first = speech->say(s("uno"));
    await(speech->say(s("due")));
    await(std::move(first));
    EXPECT_EQ(engine->spoken, (QStringList{s("uno"), s("due")}));
    EXPECT_EQ(engine->finished, QStringList{s("due")});

    // The first is still setting the engine up when the second arrives: it never speaks.
    engine->spoken.clear();
    engine->finished.clear();
    engine->utterance = 0ms;
    engine->setupDelay = 30ms;
    auto early = speech->say(s("tre"));
    auto late = speech->say(s("quattro"));
    await(std::move(early));
    await(std::move(late));
    EXPECT_EQ(engine->spoken, QStringList{s("quattro")});

    // Both arrive while the engine is still starting and listing its voices: the list is asked
    // for once, and the older request does not speak after the newer one.
    auto starting = std::make_shared<FakeTtsEngine>();
    starting->listingDelay = 50ms;
    starting->utterance = 100ms;
    SpeechService fresh(starting);
    auto older = fresh.say(s("cinque"));
    auto newer = fresh.say(s("sei"));
    await(std::move(older));
    await(std::move(newer));
    EXPECT_EQ(starting->voicesCalls, 1);
    EXPECT_EQ(starting->spoken.last(), s("sei"));
    EXPECT_EQ(starting->finished, QStringList{s("sei")});
}

TEST_F(SpeechServiceTest, AnUtteranceThatNeverEndsIsStoppedAtTheBound)
{
    engine->utterance = -1ms; // as with no sound card: the engine never returns to ready
    speech = make(100ms);
    QElapsedTimer clock;
    clock.start();
    await(speech->say(s("ciao")));
    EXPECT_GE(clock.elapsed(), 90);
    EXPECT_EQ(engine->calls.last(), s("stop"));
    EXPECT_TRUE(engine->finished.isEmpty());
}

TEST(SpeechServiceBound, GrowsWithTheTextUpToTheCap)
{
    const struct {
        const char* text;
        std::chrono::milliseconds cap;
        std::chrono::milliseconds expected;
    } cases[] = {
        {"cat", 8s, 2375ms},
        {"  cat  ", 8s, 2375ms},
        {"You listened and you did it!", 8s, 5500ms},
        {"Hai ascoltato e hai fatto! Hai ascoltato e hai fatto! Hai ascoltato!", 8s, 8s},
        {"cat", 100ms, 100ms},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeechService::utteranceBound(QString::fromUtf8(c.text), c.cap), c.expected)
            << c.text;
}

TEST_F(SpeechServiceTest, StopEndsTheUtteranceAndCancelsASetup)
{
    engine->utterance = -1ms;
    auto saying = speech->say(s("ciao"));
    await(speech->stop());
    await(std::move(saying));
    EXPECT_EQ(engine->calls.last(), s("stop"));

    engine->setupDelay = 30ms;
    engine->spoken.clear();
    auto setup = speech->say(s("ancora"));
    await(speech->stop());
    await(std::move(setup));
    EXPECT_TRUE(engine->spoken.isEmpty());
}

TEST_F(SpeechServiceTest, BothModeDropsTheSecondWordWhenANewerRequestOrAStopComes)
{
    Item cat;
    cat.id = s("cat");
    cat.word = LocalizedText({{s("it"), s("gatto")}, {s("en"), s("cat")}});

    // Two cards turned quickly: "cane", "gatto", "cat", never the first card's "dog".
    auto first = speech->sayItem(dog(), WordsMode::both, TargetLanguage::enGb);
    QTest::qWait(100); // inside the pause after "cane"
    auto second = speech->sayItem(cat, WordsMode::both, TargetLanguage::enGb);
    await(std::move(first));
    await(std::move(second));
    EXPECT_EQ(engine->spoken, (QStringList{s("cane"), s("gatto"), s("cat")}));

    // The screen is left between the two words: nothing more is said.
    engine->spoken.clear();
    auto left = speech->sayItem(dog(), WordsMode::both, TargetLanguage::enGb);
    QTest::qWait(100);
    await(speech->stop());
    await(std::move(left));
    EXPECT_EQ(engine->spoken, QStringList{s("cane")});
}

// Debian 12's real lists: Qt files espeak-ng's European Portuguese under pt-BR, before the
// Brazilian voice, and old espeak's British voices under en-US; the voice is chosen by the
// variant its name says, then by how natural it sounds.
TEST_F(SpeechServiceTest, ChoosesTheVoiceOfTheRightVariantFromDebiansLists)
{
    const struct {
        const char* locale;
        bool everyModule;
        const char* expected;
    } cases[] = {
        {"pt-BR", false, "Portuguese (Brazil)"},
        {"pt-PT", false, "Portuguese (Portugal)"},
        {"es-419", false, "Spanish (Latin America)"},
        {"es-ES", false, "Spanish (Spain)"},
        {"en-US", false, "English (America)"},
        {"en-GB", false, "English (Great Britain)"},
        {"it-IT", false, "Italian"},
        {"pt-BR", true, "Portuguese (Brazil)"},
        {"pt-PT", true, "Portuguese (Portugal)"},
        {"es-419", true, "Spanish (Latin America)"},
        {"en-US", true, "cmu_us_slt_arctic_hts"},
        {"en-GB", true, "English (Great Britain)"},
        {"it-IT", true, "pc_diphone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + (c.everyModule ? " (every module)" : ""));
        auto listing = std::make_shared<FakeTtsEngine>();
        listing->voiceEntries =
            c.everyModule ? test::debian12Voices() : test::debian12EspeakNgVoices();
        SpeechService service(listing);
        await(service.say(s("ciao"), s(c.locale)));
        EXPECT_EQ(listing->calls.filter(s("voice ")), QStringList{s("voice ") + s(c.expected)});
        EXPECT_EQ(listing->spoken, QStringList{s("ciao")});
    }
}

TEST(SpeechServiceRanking, PutsTheRightVariantFirstThenTheMoreNaturalVoice)
{
    const QList<TtsVoice> ranked = SpeechService::rankVoices(s("en-GB"), test::debian12Voices());
    QStringList names;
    for (const TtsVoice& voice : ranked)
        names.append(voice.name);
    // British voices first (espeak's under en-US too), the American ones after, HTS first.
    EXPECT_EQ(names.mid(0, 5), (QStringList{s("English (Great Britain)"), s("English (Scotland)"),
                                            s("English (Lancaster)"), s("English (West Midlands)"),
                                            s("English (Received Pronunciation)")}));
    EXPECT_EQ(names.mid(5, 5), (QStringList{s("en-scottish"), s("english-north"), s("english_rp"),
                                            s("english_wmids"), s("english")}));
    EXPECT_LT(names.indexOf(s("english_rp")), names.indexOf(s("cmu_us_slt_arctic_hts")));
    EXPECT_LT(names.indexOf(s("cmu_us_slt_arctic_hts")), names.indexOf(s("kal_diphone")));
    EXPECT_LT(names.indexOf(s("kal_diphone")), names.indexOf(s("English (America)")));
    EXPECT_FALSE(names.contains(s("Italian")));
    const QList<TtsVoice> italian = SpeechService::rankVoices(s("it-IT"), test::debian12Voices());
    EXPECT_EQ(italian.last().name, s("Italian+Adam")); // a variant after the voice itself
}

// A word that never begins to sound (a speech server without a sound device) is given up
// after a short wait, the game goes on, and the service says the voice is not answering until
// a word is heard again.
TEST_F(SpeechServiceTest, AWordThatNeverStartsIsGivenUpSoon)
{
    engine->startDelay = -1ms;
    QElapsedTimer clock;
    clock.start();
    await(speech->say(s("Bravo!")));
    const qint64 first = clock.elapsed();
    EXPECT_GE(first, SpeechService::startBound.count() - 20);
    EXPECT_LT(first, SpeechService::startBound.count() + 1000);
    EXPECT_FALSE(speech->answering());
    EXPECT_EQ(engine->calls.last(), s("stop"));

    clock.restart();
    await(speech->say(s("Ancora")));
    EXPECT_LT(clock.elapsed(), SpeechService::silentStartBound.count() + 500);

    engine->startDelay = 0ms;
    await(speech->say(s("Evviva")));
    EXPECT_TRUE(speech->answering());
    EXPECT_EQ(engine->finished, QStringList{s("Evviva")});
}

TEST_F(SpeechServiceTest, AWordThatNeverEndsOrAFailingEngineMeansNotAnswering)
{
    engine->utterance = -1ms;
    speech = make(100ms);
    await(speech->say(s("ciao")));
    EXPECT_FALSE(speech->answering());

    engine->utterance = 0ms;
    await(speech->say(s("ciao")));
    EXPECT_TRUE(speech->answering());

    engine->speakError = s("speech-dispatcher chiuso");
    await(speech->say(s("ciao")));
    EXPECT_FALSE(speech->answering());
}

// A module that lists voices but never speaks (festival without its server) is left for the
// next module in rank; a server that speaks with no voice at all (no sound device) keeps the
// best voice, and has it back once it speaks again. A newer word cutting off an older one is
// no failure.
TEST_F(SpeechServiceTest, AModuleThatNeverSpeaksIsLeftForTheNext)
{
    engine->voiceEntries = test::debian12Voices();
    engine->startDelay = -1ms;
    await(speech->say(s("hello"), s("en-US")));
    engine->startDelay = 0ms;
    await(speech->say(s("hello"), s("en-US")));
    await(speech->say(s("hello"), s("en-US")));
    EXPECT_EQ(engine->calls.filter(s("voice ")),
              (QStringList{s("voice cmu_us_slt_arctic_hts"), s("voice kal16")}));
    EXPECT_TRUE(speech->answering());

    auto silent = std::make_shared<FakeTtsEngine>();
    silent->voiceEntries = test::debian12EspeakNgVoices();
    silent->startDelay = -1ms;
    SpeechService dead(silent, {}, 8s);
    await(dead.say(s("hello"), s("en-GB")));
    await(dead.say(s("hello"), s("en-GB")));
    silent->startDelay = 0ms;
    await(dead.say(s("hello"), s("en-GB")));
    EXPECT_EQ(silent->calls.filter(s("voice ")), QStringList{s("voice English (Great Britain)")});
    EXPECT_EQ(silent->finished, QStringList{s("hello")});

    auto first = speech->say(s("one"), s("en-US"));
    auto second = speech->say(s("two"), s("en-US"));
    await(std::move(first));
    await(std::move(second));
    EXPECT_TRUE(speech->answering());
}
