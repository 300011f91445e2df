// Start-up's sound steps: the stored volumes reach the services before the audio engine starts,
// and a machine without sound still gets its window.
#include "app/AppRoot.h"
#include "audio/FakeAudioEngine.h"
#include "audio/FakeTtsEngine.h"
#include "preferences/Preferences.h"
#include "support/TestSupport.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

struct Started {
    test::TempFolder folder;
    std::shared_ptr<FakeAudioEngine> audioEngine = std::make_shared<FakeAudioEngine>();
    std::shared_ptr<FakeTtsEngine> ttsEngine = std::make_shared<FakeTtsEngine>();
    std::unique_ptr<AppRoot> root;

    void start(const QString& storedSettings)
    {
        RegistryOverrides overrides;
        overrides.sharedPreferences = test::temporaryPreferences(folder);
        overrides.documentsFolder = [this] { return folder.path(); };
        overrides.audioEngine = audioEngine;
        overrides.ttsEngine = ttsEngine;
        if (!storedSettings.isEmpty())
            overrides.sharedPreferences->setString(QStringLiteral("settings_v1"), storedSettings);
        root = std::make_unique<AppRoot>(overrides);
        await(root->start());
    }
};

} // namespace

TEST(SoundStartup, StoredVolumesAreAppliedBeforeTheEngineStarts)
{
    Started app;
    app.start(QStringLiteral(R"({"targetLanguage": "en-GB", "wordsMode": "both",
        "voiceVolume": 1.6, "effectsVolume": 0.3, "reduceMotion": false, "sessionMinutes": null})"));
    auto& audio = app.root->registry().audioService();
    EXPECT_TRUE(audio.isReady());
    EXPECT_EQ(app.audioEngine->initCalls, 1);
    EXPECT_EQ(audio.effectsVolume(), 0.3);
    EXPECT_EQ(app.root->registry().speechService().volume(), 1.0);
    // The speech engine is not touched at start-up: it starts on the first word.
    EXPECT_TRUE(app.ttsEngine->calls.isEmpty());
    EXPECT_EQ(app.ttsEngine->voicesCalls, 0);
}

TEST(SoundStartup, WithoutSoundTheWindowStillOpens)
{
    Started app;
    app.audioEngine->initError = QStringLiteral("nessun dispositivo di uscita");
    test::LogCapture log;
    app.start({});
    EXPECT_NE(app.root->window(), nullptr);
    EXPECT_FALSE(app.root->registry().audioService().isReady());
    EXPECT_EQ(app.root->registry().audioService().effectsVolume(), 0.8);
    EXPECT_EQ(log.count(QStringLiteral(
                  "AudioService: motore audio non disponibile (nessun dispositivo di uscita)")),
              1);
}
