// Settings: the stored form, every reading rule, setters that publish before they write,
// volumes clamped only for the services.
#include "preferences/Preferences.h"
#include "settings/SettingsNotifier.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void store(const QString& text) { prefs->setString(QStringLiteral("settings_v1"), text); }
    AppSettings read() { return SettingsNotifier(prefs).state(); }

    test::TempFolder folder;
    std::shared_ptr<Preferences> prefs = test::temporaryPreferences(folder);
};

} // namespace

TEST_F(SettingsTest, AFreshInstallationReadsTheDefaults)
{
    const AppSettings settings = read();
    EXPECT_EQ(settings.targetLanguage, TargetLanguage::enGb);
    EXPECT_EQ(settings.wordsMode, WordsMode::both);
    EXPECT_DOUBLE_EQ(settings.voiceVolume, 1.0);
    EXPECT_DOUBLE_EQ(settings.effectsVolume, 0.8);
    EXPECT_FALSE(settings.reduceMotion);
    EXPECT_FALSE(settings.sessionMinutes.has_value());
    EXPECT_TRUE(settings.showLyrics);
}

TEST_F(SettingsTest, StoredTextsReadByTheRules)
{
    const struct {
        const char* stored;
        AppSettings expected;
    } cases[] = {
        {R"({"targetLanguage":"pt-BR","wordsMode":"target","voiceVolume":0.5,"effectsVolume":1,
             "reduceMotion":true,"sessionMinutes":20})",
         {TargetLanguage::ptBr, WordsMode::target, 0.5, 1.0, true, 20, true, {}}},
        {R"({"showLyrics":false})",
         {TargetLanguage::enGb, WordsMode::both, 1.0, 0.8, false, std::nullopt, false, {}}},
        // A missing key takes its own default and keeps the rest.
        {R"({"targetLanguage":"es-419","voiceVolume":0.3})",
         {TargetLanguage::es419, WordsMode::both, 0.3, 0.8, false, std::nullopt, true, {}}},
        {R"({"sessionMinutes":12.9,"wordsMode":null})",
         {TargetLanguage::enGb, WordsMode::both, 1.0, 0.8, false, 12, true, {}}},
        // The parents' voices; an entry that names no voice is left out, not the record.
        {R"({"systemVoices":{"en-US":"cmu_us_slt_arctic_hts","pt-BR":3,"es-ES":""}})",
         {TargetLanguage::enGb,
          WordsMode::both,
          1.0,
          0.8,
          false,
          std::nullopt,
          true,
          {{QStringLiteral("en-US"), QStringLiteral("cmu_us_slt_arctic_hts")}}}},
        // Anything unreadable gives all defaults, never a mix.
        {R"({"targetLanguage":"fr-FR","voiceVolume":0.2})", {}},
        {R"({"targetLanguage":"en-GB","wordsMode":"loud","voiceVolume":0.2})", {}},
        {R"({"voiceVolume":"high"})", {}},
        {R"({"reduceMotion":1})", {}},
        {R"(["en-GB"])", {}},
        {R"(not json at all)", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        store(QString::fromUtf8(c.stored));
        EXPECT_EQ(read(), c.expected) << c.stored;
    }
}

TEST_F(SettingsTest, SettersPublishApplyClampedVolumesAndStoreUnclamped)
{
    SettingsNotifier notifier(prefs);
    std::vector<AppSettings> applied;
    notifier.setVolumeSink([&](const AppSettings& s) { applied.push_back(s); });
    QSignalSpy published(&notifier, &SettingsNotifier::changed);

    notifier.setEffectsVolume(1.4);
    notifier.setVoiceVolume(-0.5);
    notifier.setSessionMinutes(20);
    notifier.setSessionMinutes(std::nullopt);
    notifier.setWordsMode(WordsMode::native);
    notifier.setTargetLanguage(TargetLanguage::esEs);
    notifier.setReduceMotion(true);

    EXPECT_EQ(published.count(), 7);
    ASSERT_EQ(applied.size(), 7u);
    EXPECT_DOUBLE_EQ(SettingsNotifier::clampVolume(applied.front().effectsVolume), 1.0);
    EXPECT_DOUBLE_EQ(SettingsNotifier::clampVolume(applied.back().voiceVolume), 0.0);

    const AppSettings stored = read();
    EXPECT_DOUBLE_EQ(stored.effectsVolume, 1.4);
    EXPECT_DOUBLE_EQ(stored.voiceVolume, -0.5);
    EXPECT_FALSE(stored.sessionMinutes.has_value());
    EXPECT_EQ(stored, notifier.state());
    EXPECT_EQ(stored.wordsMode, WordsMode::native);
}

TEST_F(SettingsTest, TheStoredFormHasAllSixKeysInOrder)
{
    SettingsNotifier notifier(prefs);
    notifier.setSessionMinutes(15);
    const auto text = prefs->getString(QStringLiteral("settings_v1"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QStringLiteral(R"({"targetLanguage":"en-GB","wordsMode":"both",)"
                                    R"("voiceVolume":1.0,"effectsVolume":0.8,)"
                                    R"("reduceMotion":false,"sessionMinutes":15,)"
                                    R"("showLyrics":true})"));
}

TEST_F(SettingsTest, AFailedWriteKeepsTheNewStateInForce)
{
    test::writeFile(folder.file(QStringLiteral("blocker")), "file");
    auto unwritable =
        std::make_shared<Preferences>(folder.file(QStringLiteral("blocker/prefs.ini")));
    SettingsNotifier notifier(unwritable);
    EXPECT_THROW(notifier.setReduceMotion(true), PreferencesError);
    EXPECT_TRUE(notifier.state().reduceMotion);
}

TEST(TargetLanguages, CodesNamesAndFallbacks)
{
    QStringList codes;
    for (const auto language : allTargetLanguages) {
        codes.append(localeCode(language));
        EXPECT_EQ(targetLanguageFromCode(localeCode(language)), language);
    }
    EXPECT_EQ(codes, (QStringList{"en-GB", "en-US", "es-ES", "es-419", "pt-PT", "pt-BR"}));
    EXPECT_EQ(fallbackWordCode(TargetLanguage::es419), QStringLiteral("es"));
    EXPECT_EQ(displayName(TargetLanguage::ptBr), QStringLiteral("Português (Brasil)"));
    EXPECT_FALSE(targetLanguageFromCode(QStringLiteral("en")).has_value());
}
