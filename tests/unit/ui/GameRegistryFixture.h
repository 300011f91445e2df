// A registry on temporary storage with the fixture content and silent engines, for the game
// controllers' tests (no window).
#pragma once

#include "audio/FakeAudioEngine.h"
#include "audio/FakeMicrophone.h"
#include "audio/FakeTtsEngine.h"
#include "custom_themes/FakePhotoSource.h"
#include "preferences/Preferences.h"
#include "providers/Registry.h"
#include "unit/ServiceTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace lunaroo::test {

// Builds a Registry for each test on temporary folders, a hand-driven clock, a fixed random seed
// and fake audio, speech, microphone and photos, then waits for its content. SetUp writes the
// extra themes, hands the overrides to the registry and loads the persistent services before it
// starts the audio service. The test keeps its own pointers to the fakes, so it can read from
// audio or tts what the game sent out. A derived fixture with its own SetUp must call this one
// first, as registry is null until then.
class GameRegistryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A theme of two items and one without any.
        content.write("themes/duo.json", Json::parse(R"({"id": "duo", "icon": "🐾",
            "label": {"it": "Due"}, "itemIds": ["cat", "dog"]})"));
        content.write("themes/none.json", Json::parse(R"({"id": "none", "icon": "❔",
            "label": {"it": "Niente"}, "itemIds": []})"));
        content.write("themes_index.json",
                      Json::parse(R"({"themes": ["farm", "sea", "small", "duo", "none"]})"));
        RegistryOverrides overrides;
        overrides.sharedPreferences = temporaryPreferences(prefs);
        overrides.documentsFolder = [this] { return documents.path(); };
        overrides.clock = clock.fn();
        overrides.assets = content.reader();
        overrides.audioEngine = audio;
        overrides.ttsEngine = tts;
        overrides.random = seededRandom(5);
        overrides.microphone = [this] {
            auto made = std::make_unique<FakeMicrophone>();
            // Read when a microphone is made, so a test that wants a refusal must clear
            // microphonePermitted before that.
            made->permitted = microphonePermitted;
            // A borrowed pointer: ownership goes to the caller, so it dangles once that microphone
            // is destroyed.
            microphone = made.get();
            return made;
        };
        overrides.photoSource = photos;
        registry = std::make_unique<Registry>(overrides);
        await(registry->loadPersistentServices());
        await(registry->audioService().init());
        registry->contentState();
        // Polls for at most ten seconds. A failure here returns from this function only, so a
        // derived SetUp carries on unless it checks.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return registry->contentState() == Registry::LoadState::data; }, 10000));
    }

    // Members are destroyed in reverse order, so the registry goes before the clock, content and
    // folders it was built on.
    TempFolder documents;
    TempFolder prefs;
    TestContent content;
    ManualClock clock;
    std::shared_ptr<FakeAudioEngine> audio = std::make_shared<FakeAudioEngine>();
    std::shared_ptr<FakeTtsEngine> tts = std::make_shared<FakeTtsEngine>();
    std::unique_ptr<Registry> registry;
    // The microphone of the last recorder made, and whether new ones may be used.
    FakeMicrophone* microphone = nullptr;
    bool microphonePermitted = true;
    std::shared_ptr<FakePhotoSource> photos = std::make_shared<FakePhotoSource>();
};

} // namespace lunaroo::test
