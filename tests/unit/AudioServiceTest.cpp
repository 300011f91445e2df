// The audio service's rules on the fake engine: readiness, volumes, the loading guard, fast runs
// of notes, the jingle's timing, recordings, failures and disposal.
#include "audio/AudioService.h"
#include "audio/FakeAudioEngine.h"
#include "audio/WavFile.h"
#include "music/SoundToys.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <qcoro/qcorotimer.h>

using namespace lunaroo;
using lunaroo::test::await;
using namespace std::chrono_literals;

namespace {

void pause(std::chrono::milliseconds ms)
{
    await(QCoro::sleepFor(ms));
}

// A recording of the given length: 22050 Hz mono 16-bit silence.
QByteArray recording(double seconds)
{
    return wavFromPcm16(QByteArray(static_cast<qsizetype>(seconds * 22050) * 2, '\0'));
}

// Runs the event loop until done() holds, for at most ten seconds; the caller checks done() again.
void waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

class AudioServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeAudioEngine> engine = std::make_shared<FakeAudioEngine>();
    AudioService audio{engine};

    void givenReady() { await(audio.init()); }
};

} // namespace

TEST_F(AudioServiceTest, PlaysNothingBeforeInitOrAfterAFailedInit)
{
    audio.play(Instrument::piano, 60);
    await(audio.prewarm(Instrument::piano, {60, 62}));
    EXPECT_TRUE(engine->loads.isEmpty());
    EXPECT_TRUE(engine->plays.isEmpty());

    engine->initError = QStringLiteral("nessun dispositivo");
    test::LogCapture log;
    await(audio.init());
    EXPECT_FALSE(audio.isReady());
    EXPECT_EQ(log.count(QStringLiteral(
                  "AudioService: motore audio non disponibile (nessun dispositivo)")),
              1);
    audio.play(Instrument::piano, 60);
    await(audio.playRecording(recording(0.1)));
    EXPECT_TRUE(engine->loads.isEmpty());
    EXPECT_TRUE(engine->plays.isEmpty());
}

TEST_F(AudioServiceTest, PlaysAtTheClampedProductOfVolumeAndEffectsVolume)
{
    givenReady();
    const struct {
        double effects;
        double volume;
        double expected;
    } cases[] = {
        {0.5, 0.9, 0.45}, {0.0, 1.0, 0.0}, {1.7, 0.5, 0.5},
        {-0.2, 1.0, 0.0}, {1.0, 1.5, 1.0}, {0.8, 1.0, 0.8},
    };
    for (const auto& c : cases) {
        audio.setEffectsVolume(c.effects);
        audio.play(Instrument::piano, 60, c.volume);
        ASSERT_FALSE(engine->plays.isEmpty());
        EXPECT_DOUBLE_EQ(engine->plays.last().volume, c.expected) << c.effects << " × " << c.volume;
    }
    // Setting stores the clamped value; a silent note is still loaded (once).
    audio.setEffectsVolume(1.7);
    EXPECT_EQ(audio.effectsVolume(), 1.0);
    audio.setEffectsVolume(-0.2);
    EXPECT_EQ(audio.effectsVolume(), 0.0);
    EXPECT_EQ(engine->loads, QStringList{QStringLiteral("piano_60")});
}

TEST_F(AudioServiceTest, TwoQuickPlaysOfAColdNoteSynthesizeOnceAndSoundOnce)
{
    givenReady();
    engine->loadDelay = 30ms;
    audio.play(Instrument::xylophone, 72);
    audio.play(Instrument::xylophone, 72);
    pause(80ms);
    EXPECT_EQ(engine->loads, QStringList{QStringLiteral("xylophone_72")});
    ASSERT_EQ(engine->plays.size(), 1);
    // Once loaded, every play sounds.
    audio.play(Instrument::xylophone, 72);
    EXPECT_EQ(engine->plays.size(), 2);
    EXPECT_EQ(engine->loads.size(), 1);
}

TEST_F(AudioServiceTest, AFailedLoadIsLoggedAndRetriedLater)
{
    givenReady();
    engine->failingLoads.insert(QStringLiteral("piano_60"));
    test::LogCapture log;
    audio.play(Instrument::piano, 60);
    EXPECT_TRUE(engine->plays.isEmpty());
    EXPECT_EQ(log.count(QStringLiteral(
                  "AudioService: campione piano_60 non caricato (caricamento rifiutato)")),
              1);
    audio.play(Instrument::piano, 60);
    EXPECT_EQ(engine->loads, QStringList{QStringLiteral("piano_60")});
    EXPECT_EQ(engine->plays.size(), 1);
}

TEST_F(AudioServiceTest, AFailedPlayIsLoggedAndOtherwiseIgnored)
{
    givenReady();
    await(audio.prewarm(Instrument::kick, {36}));
    engine->failPlay = true;
    test::LogCapture log;
    audio.play(Instrument::kick, 36);
    EXPECT_EQ(log.count(QStringLiteral("AudioService: play fallito (riproduzione rifiutata)")), 1);
}

TEST_F(AudioServiceTest, PrewarmLoadsEveryNoteInOrderOnce)
{
    givenReady();
    engine->loadDelay = 1ms;
    await(audio.prewarm(Instrument::piano, {60, 62, 64, 60}));
    EXPECT_EQ(engine->loads, (QStringList{QStringLiteral("piano_60"), QStringLiteral("piano_62"),
                                          QStringLiteral("piano_64")}));
    EXPECT_TRUE(engine->plays.isEmpty());
    EXPECT_TRUE(audio.isLoaded(Instrument::piano, 64));
}

// A glissando over the wide piano's five octaves and a fast roll on the drum pads, prewarmed as
// the screens do: each press reaches the engine inside play() itself, in the order pressed, and
// nothing is loaded meanwhile (a note is only ever synthesized to be loaded).
TEST_F(AudioServiceTest, FastRunsOfPrewarmedSoundsPlayEveryPressAtOnceWithoutSynthesis)
{
    givenReady();
    using Hit = std::pair<Instrument, int>;
    std::vector<Hit> glissando, roll;
    for (int midi = 36; midi <= 96; ++midi)
        glissando.emplace_back(Instrument::piano, midi);
    // Pads again and again, the same one twice in a row too: a retriggered pad is a new voice.
    for (const int pad : {0, 1, 1, 2, 1, 1, 3, 0, 0, 1, 2, 2, 3, 3, 1, 0})
        roll.emplace_back(drums::pads[std::size_t(pad)].instrument,
                          drums::pads[std::size_t(pad)].midi);
    const struct {
        const char* name;
        std::vector<Hit> hits;
    } runs[] = {{"glissando", glissando}, {"drum roll", roll}};

    for (const auto& run : runs) {
        std::map<Instrument, std::vector<int>> byInstrument;
        for (const auto& [instrument, midi] : run.hits)
            byInstrument[instrument].push_back(midi);
        for (const auto& [instrument, midis] : byInstrument)
            await(audio.prewarm(instrument, midis));
        const auto loads = engine->loads.size();
        const auto before = engine->plays.size();

        for (std::size_t i = 0; i < run.hits.size(); ++i) {
            const auto [instrument, midi] = run.hits[i];
            audio.play(instrument, midi);
            ASSERT_EQ(engine->plays.size(), before + qsizetype(i) + 1)
                << run.name << ": press " << i << " did not sound within play()";
            EXPECT_EQ(engine->plays.last().name, AudioService::keyOf(instrument, midi))
                << run.name << ", press " << i;
        }
        EXPECT_EQ(engine->loads.size(), loads) << run.name << ": a note was made during play";
    }
}

// Cold, every note of a fast glissando is made once and sounds once it is ready: a note still
// being made holds back only its own later presses, never another note's.
TEST_F(AudioServiceTest, AColdGlissandoSoundsEveryNoteOnceItsSampleIsReady)
{
    givenReady();
    engine->loadDelay = 5ms;
    QStringList expected;
    for (int midi = 36; midi <= 96; ++midi) {
        audio.play(Instrument::piano, midi);
        expected.append(AudioService::keyOf(Instrument::piano, midi));
    }
    waitUntil([&] { return engine->plays.size() >= expected.size(); });

    QStringList played;
    for (const auto& p : engine->plays)
        played.append(p.name);
    played.sort();
    expected.sort();
    EXPECT_EQ(played, expected);
    QStringList loaded = engine->loads;
    loaded.sort();
    EXPECT_EQ(loaded, expected);
}

TEST_F(AudioServiceTest, JingleSpacesItsNotes90MsApart)
{
    givenReady();
    QElapsedTimer clock;
    const qint64 base = engine->plays.size();
    clock.start();
    const qint64 startedAt = clock.elapsed();
    await(audio.jingle());
    const qint64 took = clock.elapsed() - startedAt;
    ASSERT_EQ(engine->plays.size() - base, 4);
    QStringList names;
    for (const auto& p : engine->plays) {
        names.append(p.name);
        EXPECT_DOUBLE_EQ(p.volume, 0.9 * 0.8);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("xylophone_72"), QStringLiteral("xylophone_76"),
                                  QStringLiteral("xylophone_79"), QStringLiteral("xylophone_84")}));
    for (int i = 1; i < 4; ++i)
        EXPECT_GE(engine->plays[i].atMs - engine->plays[i - 1].atMs, 80) << i;
    // Coarse timers may fire a little early; the spacing above is what matters.
    EXPECT_GE(took, 320);
}

TEST_F(AudioServiceTest, RecordingsPlayAtFullVolumeAndTheirSpeedUntilTheyEnd)
{
    givenReady();
    audio.setEffectsVolume(0.3);
    const struct {
        double speed;
        qint64 expectedMs; // 0.4 s / speed + 250 ms
    } cases[] = {{1.35, 546}, {1.0, 650}};
    for (const auto& c : cases) {
        QElapsedTimer clock;
        clock.start();
        await(audio.playRecording(recording(0.4), c.speed));
        const qint64 took = clock.elapsed();
        ASSERT_FALSE(engine->plays.isEmpty());
        EXPECT_TRUE(engine->plays.last().name.startsWith(QStringLiteral("rec_")));
        EXPECT_DOUBLE_EQ(engine->plays.last().volume, 1.0);
        EXPECT_DOUBLE_EQ(engine->plays.last().speed, c.speed);
        EXPECT_GE(took, c.expectedMs * 9 / 10) << c.speed; // coarse timers may fire early
        // Released once over: only what the service keeps stays loaded.
        EXPECT_EQ(engine->releases.last(), engine->plays.last().name);
        EXPECT_EQ(engine->liveSounds(), 0);
    }
}

TEST_F(AudioServiceTest, AnUnplayableRecordingIsLoggedAndCompletes)
{
    givenReady();
    test::LogCapture log;
    await(audio.playRecording(QByteArray("not a wav")));
    EXPECT_EQ(log.count(QStringLiteral("AudioService: registrazione non riprodotta")), 1);
    EXPECT_TRUE(engine->plays.isEmpty());
}

TEST_F(AudioServiceTest, DisposeReleasesEverySoundAndShutsTheEngineDown)
{
    givenReady();
    await(audio.prewarm(Instrument::piano, {60, 62}));
    await(audio.dispose());
    EXPECT_EQ(engine->releases.size(), 2);
    EXPECT_EQ(engine->liveSounds(), 0);
    EXPECT_EQ(engine->shutdownCalls, 1);
    EXPECT_FALSE(audio.isReady());
    audio.play(Instrument::piano, 60);
    EXPECT_TRUE(engine->plays.isEmpty());
}

TEST_F(AudioServiceTest, ALoadThatLandsAfterDisposeIsReleasedNotKept)
{
    givenReady();
    engine->loadDelay = 30ms;
    audio.play(Instrument::bell, 84);
    await(audio.dispose());
    pause(60ms);
    EXPECT_TRUE(engine->plays.isEmpty());
    EXPECT_EQ(engine->liveSounds(), 0);
}
