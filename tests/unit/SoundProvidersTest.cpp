// The sound entries of the registry: volumes applied clamped on every settings change, the
// voice player, and the release hooks.
#include "audio/FakeAudioEngine.h"
#include "audio/FakeMicrophone.h"
#include "audio/FakeTtsEngine.h"
#include "audio/WavFile.h"
#include "providers/Registry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

class SoundProvidersTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::shared_ptr<FakeAudioEngine> audioEngine = std::make_shared<FakeAudioEngine>();
    std::shared_ptr<FakeTtsEngine> ttsEngine = std::make_shared<FakeTtsEngine>();
    QHash<QString, QByteArray> media;
    std::unique_ptr<Registry> registry = make();

    std::unique_ptr<Registry> make()
    {
        RegistryOverrides overrides;
        overrides.sharedPreferences = test::temporaryPreferences(folder);
        overrides.documentsFolder = [this] { return folder.path(); };
        overrides.audioEngine = audioEngine;
        overrides.ttsEngine = ttsEngine;
        overrides.voiceMedia = [this](const QString& id) -> std::optional<QByteArray> {
            if (!media.contains(id))
                return std::nullopt;
            return media.value(id);
        };
        return std::make_unique<Registry>(overrides);
    }

    static Item customWord()
    {
        Item item;
        item.id = QStringLiteral("ci_1");
        item.word.set(QStringLiteral("it"), QStringLiteral("nonna"));
        item.audio = LocalizedText({{QStringLiteral("it"), QStringLiteral("voice_ci_1_it")}});
        return item;
    }
};

} // namespace

TEST_F(SoundProvidersTest, EverySettingsChangeAppliesClampedVolumes)
{
    auto& settings = registry->settingsNotifier();
    settings.setEffectsVolume(1.4);
    EXPECT_EQ(registry->audioService().effectsVolume(), 1.0);
    EXPECT_EQ(registry->settings().effectsVolume, 1.4); // stored as given
    settings.setVoiceVolume(-0.5);
    EXPECT_EQ(registry->speechService().volume(), 0.0);
    settings.setEffectsVolume(0.3);
    settings.setWordsMode(WordsMode::target); // any change applies both again
    EXPECT_EQ(registry->audioService().effectsVolume(), 0.3);
    EXPECT_EQ(registry->speechService().volume(), 0.0);
}

TEST_F(SoundProvidersTest, TheVoicePlayerPlaysStoredRecordingsAtNaturalSpeed)
{
    await(registry->audioService().init());
    media.insert(QStringLiteral("voice_ci_1_it"), wavFromPcm16(QByteArray(4410, '\0')));
    await(registry->speechService().sayItem(customWord(), WordsMode::native, TargetLanguage::enGb));
    ASSERT_EQ(audioEngine->plays.size(), 1);
    EXPECT_TRUE(audioEngine->plays[0].name.startsWith(QStringLiteral("rec_")));
    EXPECT_DOUBLE_EQ(audioEngine->plays[0].speed, 1.0);
    EXPECT_TRUE(ttsEngine->spoken.isEmpty());

    // Deleted meanwhile: the player fails and the synthetic voice says the word.
    media.clear();
    test::LogCapture log;
    await(registry->speechService().sayItem(customWord(), WordsMode::native, TargetLanguage::enGb));
    EXPECT_EQ(ttsEngine->spoken, QStringList{QStringLiteral("nonna")});
    EXPECT_EQ(log.count(QStringLiteral("audio registrato mancante (voice_ci_1_it)")), 1);
    try {
        await(Registry::playVoice(registry.get(), QStringLiteral("voice_x_it")));
        ADD_FAILURE() << "a missing recording must fail";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "registrazione voice_x_it non trovata");
    }
}

TEST_F(SoundProvidersTest, AStoredRecordingThatCannotBePlayedFallsBackToTheSyntheticVoice)
{
    const struct {
        const char* name;
        bool engineReady;
        QByteArray bytes;
    } cases[] = {
        {"sound device never opened", false, wavFromPcm16(QByteArray(4410, '\0'))},
        {"damaged recording", true, QByteArray("not a wav")},
    };
    for (const auto& c : cases) {
        ttsEngine->spoken.clear();
        if (c.engineReady)
            await(registry->audioService().init());
        media.insert(QStringLiteral("voice_ci_1_it"), c.bytes);
        test::LogCapture log;
        await(registry->speechService().sayItem(customWord(), WordsMode::native,
                                                TargetLanguage::enGb));
        EXPECT_EQ(ttsEngine->spoken, QStringList{QStringLiteral("nonna")}) << c.name;
        EXPECT_EQ(log.count(QStringLiteral("audio registrato mancante (voice_ci_1_it)")), 1)
            << c.name;
    }
}

TEST_F(SoundProvidersTest, TearingDownReleasesTheAudioEngineAndStopsSpeech)
{
    await(registry->audioService().init());
    await(registry->audioService().prewarm(Instrument::piano, {60}));
    registry->speechService();
    registry.reset();
    EXPECT_EQ(audioEngine->shutdownCalls, 1);
    EXPECT_EQ(audioEngine->liveSounds(), 0);
    EXPECT_EQ(ttsEngine->calls, QStringList{QStringLiteral("stop")});
}

TEST_F(SoundProvidersTest, RecordersAreMadeOnTheGivenMicrophone)
{
    int made = 0;
    RegistryOverrides overrides;
    overrides.sharedPreferences = test::temporaryPreferences(folder);
    overrides.microphone = [&made]() -> std::unique_ptr<Microphone> {
        ++made;
        return std::make_unique<FakeMicrophone>();
    };
    Registry withMicrophone(overrides);
    auto first = withMicrophone.makeVoiceRecorder();
    auto second = withMicrophone.makeVoiceRecorder();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(await(first->start()));
    EXPECT_FALSE(second->isRecording());
}
