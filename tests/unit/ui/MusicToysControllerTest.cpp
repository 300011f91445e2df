// The music toys' controllers on a real registry with silent engines, without a window: the
// xylophone and the drums by key position, the animal sounds (tiles only for animals with a
// picture, languages by words mode, a newer animal taking over) and the song player (mode by
// age, rewards at every play-through, listening timed on a test clock, the computer keys).
#include "features/music/AnimalSoundsController.h"
#include "features/music/SongPlayerController.h"
#include "features/music/SoundToyControllers.h"
#include "input/PhysicalKey.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

using namespace lunaroo;
using lunaroo::test::await;
using namespace std::chrono_literals;

namespace {

// Drives the toy controllers by position or note and compares what reaches the silent engines:
// audio->plays holds the sounds in order, tts->spoken the lines said. Coroutines such as telling
// and listening are awaited when a test needs their end; choose is used, and its effects polled,
// when something must happen meanwhile. Languages follow the words mode and rewards go to the
// active child, so both are set before the controller is used. A song's timing runs through a
// sleeper that the listening test replaces, so no real beats pass.
const QString kAda = QStringLiteral("1001");

class MusicToysControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        // The dragon has no picture; the dog no English.
        content.write("animal_sounds.json", Json::parse(R"({"animals": [
            {"id": "cat", "verse": {"it": "Il gatto fa:", "en": "The cat says:"},
             "cry": {"it": "Miao!", "en": "Meow!"}},
            {"id": "dragon", "verse": {"it": "Il drago fa:"}, "cry": {"it": "Roar!"}},
            {"id": "dog", "verse": {"it": "Il cane fa:"}, "cry": {"it": "Bau!"}}]})"));
        // The notes go 60, 64, 62, out of scale order, so a player that followed the keys and not
        // the song would give another sequence. The half beat at the end makes the last wait
        // differ from the others.
        content.write("songs/three.json", Json::parse(R"json({"id": "three",
            "title": {"it": "Tre note", "en": "Three notes"}, "icon": "⭐", "bpm": 120,
            "notes": [{"midi": 60, "beats": 1}, {"midi": 64, "beats": 1},
                      {"midi": 62, "beats": 0.5}], "license": "Public domain (traditional)"})json"));
        // Notes 55 and 79 lie two octaves apart and start below middle C, which moves the shown
        // keyboard down an octave. It has no English title.
        content.write("songs/wide.json", Json::parse(R"json({"id": "wide",
            "title": {"it": "Larga"}, "icon": "⭐", "bpm": 90,
            "notes": [{"midi": 55, "beats": 1}, {"midi": 79, "beats": 1}],
            "license": "Public domain (traditional)"})json"));
        content.write("songs_index.json", Json::parse(R"({"songs": ["three", "wide"]})"));
        GameRegistryFixture::SetUp();
    }

    // Reuses one id, so a later call changes the age of the same child and does not add another.
    void givenChild(AgeBand band) { registry->familyNotifier().upsert(test::child(kAda, band)); }

    // For a controller made with "it", native gives the Italian lines, target the English ones,
    // and both the Italian followed by the English.
    void givenWordsMode(WordsMode mode) { registry->settingsNotifier().setWordsMode(mode); }

    // Names are the instrument and the MIDI note, as in "xylophone_60", in the order played.
    QStringList played() const
    {
        QStringList names;
        for (const auto& play : audio->plays)
            names.append(play.name);
        return names;
    }

    // A song in the index is loaded by the time start returns, so tests use the player without
    // waiting. With an unknown id it comes back not loaded.
    std::unique_ptr<SongPlayerController> givenSong(const QString& id)
    {
        auto player = std::make_unique<SongPlayerController>(*registry, "en");
        player->setSongId(id);
        player->start();
        return player;
    }

    int stars() const { return registry->rewardService().stars(kAda); }
};

} // namespace

// Keys 0 to 7 are the white notes from 60 to 72 and drum keys 0 to 3 the four pads; positions
// beyond those are ignored.
TEST_F(MusicToysControllerTest, XylophoneAndDrumsPlayByKeyPositionWithinTheirCounts)
{
    XylophoneController xylophone(*registry);
    xylophone.start();
    // Samples load in the background, so the keys wait for the highest of the eight bars.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return registry->audioService().isLoaded(Instrument::xylophone, 72); }));
    for (int key = 0; key < 10; ++key)
        xylophone.choose(key); // the period and the slash (8, 9) play nothing
    DrumsController drums(*registry, "it");
    drums.start();
    for (int key = 0; key < 5; ++key)
        drums.choose(key); // B (4) plays nothing
    // Eight bars and four pads make twelve sounds. The short wait that follows gives a thirteenth,
    // from a key that should be silent, time to show up in the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return played().size() >= 12; }));
    QTest::qWait(50);
    EXPECT_EQ(played(), (QStringList{"xylophone_60", "xylophone_62", "xylophone_64", "xylophone_65",
                                     "xylophone_67", "xylophone_69", "xylophone_71", "xylophone_72",
                                     "kick_36", "snare_38", "clap_39", "bell_84"}));
    EXPECT_EQ(drums.pads().at(3).toMap().value("keyLabel"), "V");
    EXPECT_EQ(drums.pads().at(0).toMap().value("label"), "Grancassa");
}

// A tile's index and its animal's position differ once an animal is left out: the dog is the
// second tile but keeps position 2 and the key "3", which is position plus one.
TEST_F(MusicToysControllerTest, AnimalsWithoutAPictureHaveNoTileButKeepTheirKey)
{
    AnimalSoundsController animals(*registry, "it");
    const QVariantList tiles = animals.tiles();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles.at(1).toMap().value("key"), "dog");
    EXPECT_EQ(tiles.at(1).toMap().value("keyLabel"), "3");
    EXPECT_EQ(tiles.at(1).toMap().value("position"), 2);
    EXPECT_EQ(tiles.at(0).toMap().value("activeLine"), "Miao!");
    // The count covers the dragon too, since its key still works; only the tiles leave it out.
    EXPECT_EQ(animals.optionCount(), 3);

    givenWordsMode(WordsMode::native);
    // The argument is the position among all animals, not the tile index. Position 1 also picks
    // the second white note, 62, for the sound before the words.
    await(animals.telling(1)); // the dragon, by its digit key
    EXPECT_EQ(played(), QStringList{"xylophone_62"});
    EXPECT_EQ(tts->spoken, (QStringList{"Il drago fa:", "Roar!"}));
    // The id is cleared when the telling ends, so no tile stays lit.
    EXPECT_EQ(animals.tellingId(), QString());
}

// A language is told only if the animal has it: the dog in target mode says nothing at all and
// does not fall back to Italian.
TEST_F(MusicToysControllerTest, AnimalsAreToldInTheWordsModesLanguages)
{
    const struct {
        WordsMode mode;
        int position;
        QStringList said;
    } cases[] = {
        {WordsMode::both, 0, {"Il gatto fa:", "Miao!", "The cat says:", "Meow!"}},
        {WordsMode::target, 0, {"The cat says:", "Meow!"}},
        // No English for the dog: only the Italian pair.
        {WordsMode::both, 2, {"Il cane fa:", "Bau!"}},
        {WordsMode::target, 2, {}},
    };
    for (const auto& c : cases) {
        givenWordsMode(c.mode);
        // A new controller for each case, with the engine's lists cleared, so one animal's lines
        // are not counted for the next.
        AnimalSoundsController animals(*registry, "it");
        tts->spoken.clear();
        tts->calls.clear();
        await(animals.telling(c.position));
        EXPECT_EQ(tts->spoken, c.said) << int(c.mode) << " " << c.position;
        // Four lines means both languages were told, so the voice must have been switched to
        // English for the second pair.
        if (c.said.size() == 4)
            EXPECT_TRUE(tts->calls.contains("language en-GB"));
    }
}

// A newer choice ends the older telling at its next line: "Miao!" is never said, though the cat's
// note has already played.
TEST_F(MusicToysControllerTest, ANewerAnimalTakesOverFromOneBeingTold)
{
    // Long enough for the second choice to fall inside the cat's first line.
    tts->utterance = 300ms;
    givenWordsMode(WordsMode::native);
    AnimalSoundsController animals(*registry, "it");
    animals.choose(0);
    EXPECT_EQ(animals.tellingId(), "cat");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains("Il gatto fa:"); }));
    animals.choose(2);
    EXPECT_EQ(animals.tellingId(), "dog");
    // The cat's interrupted telling must not clear the dog's id when it ends. If it did, this wait
    // would finish early and "Bau!" would be missing below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return animals.tellingId().isEmpty(); }, 5000));
    EXPECT_EQ(tts->spoken, (QStringList{"Il gatto fa:", "Il cane fa:", "Bau!"}));
    EXPECT_EQ(played(), (QStringList{"xylophone_60", "xylophone_64"}));
}

TEST_F(MusicToysControllerTest, TheFirstModeFollowsTheChildsAge)
{
    const struct {
        std::optional<AgeBand> band;
        SongPlayerController::Mode mode;
    } cases[] = {{AgeBand::a23, SongPlayerController::Magic},
                 {AgeBand::a45, SongPlayerController::Guided},
                 {AgeBand::a67, SongPlayerController::Guided},
                 {std::nullopt, SongPlayerController::Guided}};
    for (const auto& c : cases) {
        if (c.band)
            givenChild(*c.band);
        // The mode is picked from the active child's age when the player starts, so the child is
        // set first and each case gets its own player.
        auto player = givenSong("three");
        EXPECT_EQ(player->mode(), c.mode) << (c.band ? int(*c.band) : -1);
    }
}

TEST_F(MusicToysControllerTest, EveryPlayThroughEarnsAStarTheBadgeAndASurprise)
{
    givenChild(AgeBand::a23);
    await(registry->rewardService().grantStars(kAda, 4, {"cat"})); // the next star brings a sticker
    auto player = givenSong("three");
    ASSERT_TRUE(player->loaded());
    EXPECT_EQ(player->title(), "Three notes");
    // The keyboard spans 36 keys from the C at or below the song's lowest note: 60 gives 60 to 95.
    EXPECT_EQ(std::tuple(player->low(), player->high()), std::tuple(60, 95));
    EXPECT_TRUE(player->highlighted().isEmpty()); // Magic shows no key

    // In Magic any key plays the song's next note, so three keys that are not in the song still
    // give 60, 64, 62.
    for (const int key : {90, 91, 92})
        player->press(key);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(played(), (QStringList{"piano_60", "piano_64", "piano_62"}));
    // The song is finished at the third press, but the reward is granted afterwards, so the stars
    // are read once the surprise is open. Four stars plus one make the five that bring it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->surprise()->isOpen(); }));
    EXPECT_EQ(stars(), 5);
    EXPECT_TRUE(registry->rewardService().badges(kAda).contains("first_song"));
    EXPECT_TRUE(tts->spoken.contains("You played it to the end!"));

    // After the end the pressed key sounds and earns nothing.
    audio->plays.clear();
    EXPECT_EQ(player->press(70), 70);
    // Leaves time for a second reward to arrive if the extra press had earned one.
    QTest::qWait(100);
    EXPECT_EQ(stars(), 5);

    // From the start: a second play-through earns again.
    player->restart();
    EXPECT_FALSE(player->finished());
    // The same key three times is enough, since Magic advances on each press and not on the note.
    for (int i = 0; i < 3; ++i)
        player->press(61);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stars() == 6; }));
}

// Guided mode, which is also what a player without a child starts in. press returns the note that
// sounded, whether or not it was the one shown.
TEST_F(MusicToysControllerTest, YellowKeyMovesOnlyOnTheShownKey)
{
    auto player = givenSong("three");
    ASSERT_EQ(player->mode(), SongPlayerController::Guided);
    EXPECT_EQ(player->highlighted(), QVariantList{60});
    EXPECT_EQ(player->press(62), 62); // wrong: it sounds, the song waits
    EXPECT_EQ(player->highlighted(), QVariantList{60});
    EXPECT_EQ(player->upcoming().size(), 3);
    EXPECT_EQ(player->press(60), 60);
    EXPECT_EQ(player->highlighted(), QVariantList{64});
    EXPECT_EQ(player->upcoming().first().toMap().value("name"), "Mi");

    // The computer keys start at the keyboard's low note; the arrows move them an octave.
    EXPECT_EQ(player->keyBase(), 60);
    // Third white key from the base: Z is 60, X is 62, C is 64. That is also the note being shown,
    // so the song moves on to its last one.
    EXPECT_EQ(player->pressKey(int(PhysicalKey::keyC)), 64); // Z X C: Do Re Mi
    // Five octaves down from 60 would be 0; the base stops at 24.
    player->shiftKeys(-5);
    EXPECT_EQ(player->keyBase(), 24);
    EXPECT_EQ(player->labels().value("24"), "Z");
    EXPECT_EQ(player->pressKey(int(PhysicalKey::keyZ)), 24); // wrong, not clamped to the keys
}

TEST_F(MusicToysControllerTest, ListenPlaysTheSongByItselfOnTheSongsTempo)
{
    auto player = givenSong("three");
    QList<std::chrono::milliseconds> waits;
    std::function<void()> afterWait;
    // Stands in for the real wait: it notes the length asked for, runs the hook while the note is
    // sounding, then yields once to the event loop so the listening coroutine is resumed from
    // there.
    player->setSleeper([&](std::chrono::milliseconds duration) -> QCoro::Task<> {
        waits.append(duration);
        if (afterWait)
            afterWait();
        co_await QCoro::sleepFor(0ms);
    });
    // The coming notes follow the song: the one sounding comes first.
    QList<int> firstComing;
    afterWait = [&] {
        const QVariantList coming = player->upcoming();
        firstComing.append(coming.isEmpty() ? -1 : coming.first().toMap().value("midi").toInt());
    };
    await(player->listening());
    // At 120 bpm a beat is 60000 / 120 = 500 ms, so the last note's half beat is 250 ms.
    EXPECT_EQ(waits, (QList<std::chrono::milliseconds>{500ms, 500ms, 250ms}));
    EXPECT_EQ(played(), (QStringList{"piano_60", "piano_64", "piano_62"}));
    EXPECT_EQ(firstComing, (QList<int>{60, 64, 62}));
    EXPECT_TRUE(player->upcoming().isEmpty());
    // The mode stays Listen after the last note; listening does not hand the keys back by itself.
    EXPECT_EQ(player->mode(), SongPlayerController::Listen);
    EXPECT_FALSE(player->listenNote());
    EXPECT_EQ(player->press(60), -1); // keys do nothing while listening

    // Magic during a listen stops it before its next note; the position stays.
    waits.clear();
    audio->plays.clear();
    // The list was just cleared, so size 1 is the first note's wait: Magic is chosen while 60
    // sounds, and 64 must not follow.
    afterWait = [&] {
        if (waits.size() == 1)
            player->chooseMagic();
    };
    // A stopped listening still completes, otherwise this await would hang.
    await(player->listening());
    EXPECT_EQ(played(), QStringList{"piano_60"});
    EXPECT_EQ(player->mode(), SongPlayerController::Magic);
    EXPECT_TRUE(player->highlighted().isEmpty());
    EXPECT_EQ(player->upcoming().size(), 3);

    // 90 bpm: a beat is 667 ms.
    auto wide = givenSong("wide");
    waits.clear();
    afterWait = nullptr;
    wide->setSleeper([&](std::chrono::milliseconds duration) -> QCoro::Task<> {
        waits.append(duration);
        co_await QCoro::sleepFor(0ms);
    });
    await(wide->listening());
    // 60000 / 90 is 666.67, rounded to the nearest millisecond and not cut to 666.
    EXPECT_EQ(waits, (QList<std::chrono::milliseconds>{667ms, 667ms}));
    // The C at or below 55 is 48, and 36 keys from there end at 83, which still covers the top
    // note 79.
    EXPECT_EQ(std::tuple(wide->low(), wide->high()), std::tuple(48, 83));
}

// Without a song a key gives -1, and listen and restart return without playing anything.
TEST_F(MusicToysControllerTest, AnUnknownSongStaysLoadingAndIgnoresKeys)
{
    auto player = givenSong("nope");
    EXPECT_FALSE(player->loaded());
    EXPECT_EQ(player->press(60), -1);
    player->listen();
    player->restart();
    QTest::qWait(20);
    EXPECT_TRUE(audio->plays.isEmpty());
}
