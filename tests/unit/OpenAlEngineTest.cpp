// The real OpenAL Soft engine, heard headless: OpenAL Soft's "wave" output driver writes what
// the mixer produces to a file, which the tests read back. OpenAL Soft reads its configuration
// once per process, so every case here runs on that driver.
#include "audio/OpenAlEngine.h"
#include "audio/AudioService.h"
#include "audio/ToneSynth.h"
#include "audio/WavFile.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <numbers>
#include <qcoro/qcorotimer.h>

using namespace lunaroo;
using lunaroo::test::await;
using namespace std::chrono_literals;

namespace {

// OpenAL Soft reads its configuration once per process, at the first device: set it up before.
QString waveOutput()
{
    static QTemporaryDir* dir = [] {
        auto* d = new QTemporaryDir;
        const QString out = d->filePath(QStringLiteral("mixed.wav"));
        test::writeFile(d->filePath(QStringLiteral("alsoft.conf")),
                        "[general]\ndrivers = wave\n[wave]\nfile = " + QFile::encodeName(out) +
                            "\n");
        qputenv("ALSOFT_CONF", QFile::encodeName(d->filePath(QStringLiteral("alsoft.conf"))));
        qputenv("ALSOFT_DRIVERS", "wave");
        return d;
    }();
    return dir->filePath(QStringLiteral("mixed.wav"));
}

struct Mixed {
    int rate = 0;
    std::vector<float> left; // the first channel, as floats in [-1, 1]
};

// The wave driver writes float or 16-bit frames, often as WAVE_FORMAT_EXTENSIBLE.
Mixed readMixed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no output file");
    const QByteArray bytes = file.readAll();
    const char* p = bytes.constData();
    int format = 0, channels = 0, bits = 0;
    Mixed mixed;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const auto length = qFromLittleEndian<std::uint32_t>(p + at + 4);
        const qsizetype body = at + 8;
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            format = qFromLittleEndian<std::uint16_t>(p + body);
            channels = qFromLittleEndian<std::uint16_t>(p + body + 2);
            mixed.rate = static_cast<int>(qFromLittleEndian<std::uint32_t>(p + body + 4));
            bits = qFromLittleEndian<std::uint16_t>(p + body + 14);
            if (format == 0xFFFE)
                format = qFromLittleEndian<std::uint16_t>(p + body + 24);
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            const int frameBytes = channels * bits / 8;
            // The size is written at close; read what is there in any case.
            for (qsizetype f = body; f + frameBytes <= bytes.size(); f += frameBytes) {
                if (format == 3 && bits == 32) {
                    float v;
                    std::memcpy(&v, p + f, 4);
                    mixed.left.push_back(v);
                } else if (format == 1 && bits == 16) {
                    mixed.left.push_back(qFromLittleEndian<std::int16_t>(p + f) / 32768.0f);
                } else {
                    throw std::runtime_error("unexpected output format");
                }
            }
            break;
        }
        at = body + length + (length & 1);
    }
    return mixed;
}

double powerAt(const std::vector<float>& x, std::size_t from, std::size_t count, double hz,
               int rate)
{
    const double c = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < from + count && i < x.size(); ++i) {
        const double s0 = x[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

void pause(std::chrono::milliseconds ms)
{
    await(QCoro::sleepFor(ms));
}

// Silence far longer than any test, so that no voice playing it ends by itself while watched.
QByteArray longSilence()
{
    constexpr std::uint32_t rate = 8000, seconds = 120;
    QByteArray wav(kWavHeaderSize + rate * seconds * 2, '\0');
    writeWavHeader(wav.data(), rate, rate * seconds * 2);
    return wav;
}

} // namespace

TEST(OpenAlEngine, ANotePlayedThroughTheAudioServiceReachesTheOutput)
{
    const QString out = waveOutput();
    auto engine = std::make_shared<OpenAlEngine>();
    AudioService audio(engine);
    await(audio.init());
    ASSERT_TRUE(audio.isReady());
    const auto granted = engine->figures();
    std::cout << "[ figures  ] " << granted.frequency << " Hz, refresh " << granted.refreshHz
              << " Hz, period " << granted.periodFrames << " frames\n";
    EXPECT_EQ(granted.frequency, 44100);
    EXPECT_GE(granted.refreshHz, 100);

    audio.play(Instrument::piano, 69);
    pause(600ms);
    await(audio.dispose());

    const Mixed mixed = readMixed(out);
    ASSERT_EQ(mixed.rate, 44100);
    const auto onset =
        std::find_if(mixed.left.begin(), mixed.left.end(), [](float v) { return v != 0.0f; });
    ASSERT_NE(onset, mixed.left.end()) << "the output is silent";
    const auto from = static_cast<std::size_t>(onset - mixed.left.begin()) + 441;
    ASSERT_GE(mixed.left.size(), from + 8192);
    const double note = powerAt(mixed.left, from, 8192, 440, mixed.rate);
    for (const double other : {300.0, 620.0, 1000.0})
        EXPECT_GT(note, 100 * powerAt(mixed.left, from, 8192, other, mixed.rate)) << other;
    // Louder at 440 Hz than at the second partial, as synthesized.
    EXPECT_GT(note, powerAt(mixed.left, from, 8192, 880, mixed.rate));
}

TEST(OpenAlEngine, LatencyFromPlayToTheMixer)
{
    const QString out = waveOutput();
    OpenAlEngine engine;
    await(engine.init());
    ASSERT_TRUE(engine.deviceClockFrames().has_value());
    // A click whose very first frame is loud.
    std::vector<double> click(441, 0.0);
    for (std::size_t i = 0; i < click.size(); ++i)
        click[i] = std::cos(2.0 * std::numbers::pi * 1000.0 * static_cast<double>(i) / 44100);
    const SoundHandle sound = await(engine.load(ToneSynth::toWav(click), QStringLiteral("click")));

    // The device clock counts the frames mixed so far and moves once per period, when the
    // mixer has mixed the next one (the wave driver writes it out at that moment). A press waits
    // for that mix: spinning on the clock after play() tells how long. Inside the block, the
    // first loud frame's offset adds the mixer's own delay (the output limiter's look-ahead).
    pause(100ms);
    struct Press {
        std::int64_t clock;    // frames mixed when play() was called
        std::int64_t waitedNs; // until the mixer mixed the next block
    };
    std::vector<Press> presses;
    QElapsedTimer wall;
    for (int i = 0; i < 20; ++i) {
        const std::int64_t clock = *engine.deviceClockFrames();
        wall.start();
        engine.play(sound, 1.0);
        while (*engine.deviceClockFrames() == clock && wall.elapsed() < 100) {
        }
        presses.push_back({clock, wall.nsecsElapsed()});
        pause(std::chrono::milliseconds(97 + i)); // lands at varied points of the period
    }
    pause(50ms);
    const int period = engine.figures().periodFrames;
    engine.shutdown();

    const Mixed mixed = readMixed(out);
    std::vector<std::int64_t> onsets;
    std::int64_t silent = 0;
    for (std::size_t i = 0; i < mixed.left.size(); ++i) {
        if (mixed.left[i] == 0.0f) {
            ++silent;
            continue;
        }
        if (silent > 1000)
            onsets.push_back(static_cast<std::int64_t>(i));
        silent = 0;
    }
    ASSERT_EQ(onsets.size(), presses.size());
    std::vector<std::int64_t> total, inBlock;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const std::int64_t offset = onsets[i] - presses[i].clock;
        EXPECT_GE(offset, 0) << "a click before its press: the clocks disagree";
        inBlock.push_back(offset);
        total.push_back(presses[i].waitedNs * 44100 / 1'000'000'000 + offset);
    }
    std::sort(total.begin(), total.end());
    std::sort(inBlock.begin(), inBlock.end());
    std::cout << "[ latency  ] play → first loud frame of the wave output, frames at 44.1 kHz over "
              << total.size() << " presses: min " << total.front() << ", median "
              << total[total.size() / 2] << ", max " << total.back() << " (period " << period
              << "; offset inside the mixed block " << inBlock.front() << ".." << inBlock.back()
              << ")\n";
}

TEST(OpenAlEngine, VoicesShareAPoolAndSoundsReportTheirLength)
{
    waveOutput();
    OpenAlOptions options;
    options.sourceCount = 2;
    OpenAlEngine engine(options);
    await(engine.init());

    const SoundHandle long1 = await(engine.load(ToneSynth::note(Instrument::piano, 60), {}));
    const SoundHandle voice = await(engine.load(wavFromPcm16(QByteArray(22050, '\0')),
                                                QStringLiteral("rec"))); // 0.5 s at 22050 Hz
    EXPECT_EQ(engine.length(long1), std::chrono::microseconds(1'800'000));
    EXPECT_EQ(engine.length(voice), std::chrono::microseconds(500'000));

    // Three voices on two sources: the oldest gives way, nothing throws.
    const VoiceHandle first = engine.play(long1, 1.0);
    engine.play(long1, 0.5);
    engine.play(voice, 1.0);
    EXPECT_NO_THROW(engine.setSpeed(first, 1.35)); // its source went to another voice
    EXPECT_NO_THROW(engine.setSpeed(engine.play(voice, 1.0), 1.35));

    // A playing sound can be released; afterwards it is unknown.
    EXPECT_NO_THROW(await(engine.release(long1)));
    EXPECT_THROW(engine.play(long1, 1.0), AudioError);
    EXPECT_THROW(await(engine.load(QByteArray("RIFF....WAVEjunk"), {})), AudioError);
    engine.shutdown();
    EXPECT_THROW(engine.play(voice, 1.0), AudioError);
}

// A glissando over five octaves, then a fast drum roll, on the app's 32 sources: while a source is
// free no sounding voice is cut; once all are busy each new voice takes the oldest one's source,
// so the voices still sounding are always the newest 32. A voice that ended by itself leaves its
// source to the next one, which then cuts nobody.
TEST(OpenAlEngine, AFullPoolGivesAwayTheOldestVoiceAndOnlyThen)
{
    waveOutput();
    OpenAlEngine engine;
    await(engine.init());
    const auto sources = static_cast<std::size_t>(OpenAlOptions{}.sourceCount);
    const SoundHandle note = await(engine.load(longSilence(), QStringLiteral("note")));
    const SoundHandle drum = await(engine.load(longSilence(), QStringLiteral("drum")));

    std::vector<VoiceHandle> voices;
    // Voices by their place in play order.
    using Places = std::vector<std::size_t>;
    const auto sounding = [&] {
        Places now;
        for (std::size_t i = 0; i < voices.size(); ++i) {
            if (engine.playedFrames(voices[i]))
                now.push_back(i);
        }
        return now;
    };
    const auto newest = [&](std::size_t count) {
        Places places;
        for (std::size_t i = voices.size() - std::min(count, voices.size()); i < voices.size(); ++i)
            places.push_back(i);
        return places;
    };
    for (int midi = 36; midi <= 96; ++midi) {
        voices.push_back(engine.play(note, 0.5));
        ASSERT_EQ(sounding(), newest(sources)) << "glissando up to " << midi;
    }
    for (int hit = 0; hit < 40; ++hit) {
        voices.push_back(engine.play(drum, 0.5));
        ASSERT_EQ(sounding(), newest(sources)) << "drum hit " << hit;
    }

    // A short click takes the oldest source, then ends by itself.
    const SoundHandle click =
        await(engine.load(ToneSynth::toWav(std::vector<double>(441, 0.5)), QStringLiteral("c")));
    voices.push_back(engine.play(click, 0.5));
    for (int i = 0; i < 500 && engine.playedFrames(voices.back()); ++i)
        pause(10ms);
    ASSERT_FALSE(engine.playedFrames(voices.back())) << "the click never ended";
    Places expected = newest(sources);
    expected.pop_back();
    ASSERT_EQ(sounding(), expected);

    voices.push_back(engine.play(note, 0.5));
    expected.push_back(voices.size() - 1);
    EXPECT_EQ(sounding(), expected) << "a sounding voice was cut while a source was free";
}

// Twelve notes struck together at full volume would pass full scale; the master gain keeps them
// under −1 dBFS. A note played alone keeps its level.
TEST(OpenAlEngine, OverlappingNotesStayUnderFullScaleAndANoteAloneKeepsItsLevel)
{
    const QString out = waveOutput();
    const auto peakOfChord = [&](bool headroom) {
        OpenAlOptions options;
        options.headroom = headroom;
        OpenAlEngine engine(options);
        await(engine.init());
        std::vector<SoundHandle> notes;
        for (int midi = 48; midi < 84; midi += 3)
            notes.push_back(await(engine.load(ToneSynth::note(Instrument::piano, midi), {})));
        engine.play(notes.front(), 1.0);
        EXPECT_EQ(engine.masterGain(), 1.0);
        pause(100ms);
        for (const SoundHandle note : notes)
            engine.play(note, 1.0);
        if (headroom)
            EXPECT_LT(engine.masterGain(), 0.5);
        pause(400ms);
        engine.shutdown();
        float peak = 0;
        for (const float v : readMixed(out).left)
            peak = std::max(peak, std::abs(v));
        return peak;
    };
    EXPECT_LE(peakOfChord(true), 0.891f) << "over −1 dBFS";
    EXPECT_GE(peakOfChord(false), 0.99f) << "the chord without headroom should reach full scale";
}
