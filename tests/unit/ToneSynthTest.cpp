// The tone synthesizer: WAV layout, determinism, normalization, pitch, and the recurrence
// against the plain definition.
#include "audio/ToneSynth.h"
#include "audio/WavFile.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

using namespace lunaroo;

namespace {

std::uint32_t u32(const QByteArray& wav, int at)
{
    return qFromLittleEndian<std::uint32_t>(wav.constData() + at);
}
std::uint16_t u16(const QByteArray& wav, int at)
{
    return qFromLittleEndian<std::uint16_t>(wav.constData() + at);
}

std::vector<int> samplesOf(const QByteArray& wav)
{
    std::vector<int> out;
    for (int at = kWavHeaderSize; at + 1 < wav.size(); at += 2)
        out.push_back(qFromLittleEndian<std::int16_t>(wav.constData() + at));
    return out;
}

int peakOf(const std::vector<int>& samples)
{
    int peak = 0;
    for (const int s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Power of one frequency over the samples (Goertzel).
double powerAt(const std::vector<int>& samples, double hz, std::size_t count)
{
    const double w = 2.0 * std::numbers::pi * hz / ToneSynth::sampleRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < count && i < samples.size(); ++i) {
        const double s0 = samples[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The frequency with the most power between from and to, in steps of 2 Hz over half a second.
double strongestFrequency(const QByteArray& wav, double from, double to)
{
    const auto samples = samplesOf(wav);
    double best = 0, bestPower = -1;
    for (double hz = from; hz <= to; hz += 2.0) {
        const double p = powerAt(samples, hz, ToneSynth::sampleRate / 2);
        if (p > bestPower) {
            bestPower = p;
            best = hz;
        }
    }
    return best;
}

} // namespace

TEST(ToneSynth, PianoNoteHasTheSpecifiedHeader)
{
    const QByteArray wav = ToneSynth::note(Instrument::piano, 69);
    ASSERT_EQ(wav.size(), 158804);
    EXPECT_EQ(wav.mid(0, 4), "RIFF");
    EXPECT_EQ(u32(wav, 4), 158796u);
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    EXPECT_EQ(wav.mid(12, 4), "fmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1u);
    EXPECT_EQ(u16(wav, 22), 1u);
    EXPECT_EQ(u32(wav, 24), 44100u);
    EXPECT_EQ(u32(wav, 28), 88200u);
    EXPECT_EQ(u16(wav, 32), 2u);
    EXPECT_EQ(u16(wav, 34), 16u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), 158760u);
}

TEST(ToneSynth, EveryInstrumentHasItsLengthAndPeaksAtPoint82OfFullScale)
{
    const struct {
        Instrument instrument;
        int samples;
        bool tonal;
    } cases[] = {
        {Instrument::piano, 79380, true}, {Instrument::xylophone, 39690, true},
        {Instrument::kick, 17640, false}, {Instrument::snare, 11466, false},
        {Instrument::clap, 14994, false}, {Instrument::bell, 70560, true},
    };
    for (const auto& c : cases) {
        for (const int midi : {21, 60, 72, 108}) {
            const QByteArray wav = ToneSynth::note(c.instrument, midi);
            const auto name =
                instrumentName(c.instrument).toStdString() + " " + std::to_string(midi);
            ASSERT_EQ(wav.size(), 44 + 2 * c.samples) << name;
            EXPECT_EQ(u32(wav, 40), std::uint32_t(2 * c.samples)) << name;
            const auto samples = samplesOf(wav);
            EXPECT_EQ(peakOf(samples), 26869) << name;
            if (c.tonal) {
                EXPECT_EQ(samples.front(), 0) << name;
            }
        }
    }
}

TEST(ToneSynth, DrumsAreTheSameOnEveryCallAndIgnoreThePitch)
{
    EXPECT_EQ(ToneSynth::note(Instrument::kick, 36), ToneSynth::note(Instrument::kick, 60));
    EXPECT_EQ(ToneSynth::note(Instrument::snare, 38), ToneSynth::note(Instrument::snare, 38));
    EXPECT_EQ(ToneSynth::note(Instrument::snare, 38), ToneSynth::note(Instrument::snare, 70));
    EXPECT_EQ(ToneSynth::note(Instrument::clap, 39), ToneSynth::note(Instrument::clap, 39));
    // The noise really is noise: the two drums do not share a generator.
    EXPECT_NE(samplesOf(ToneSynth::snare()), samplesOf(ToneSynth::clap()));
}

TEST(ToneSynth, SilenceGivesAValidFileOfZeros)
{
    const std::vector<double> zeros(100, 0.0);
    const QByteArray wav = ToneSynth::toWav(zeros);
    ASSERT_EQ(wav.size(), 244);
    EXPECT_EQ(u32(wav, 40), 200u);
    for (const int s : samplesOf(wav))
        ASSERT_EQ(s, 0);
    EXPECT_EQ(ToneSynth::toWav({}).size(), 44);
}

TEST(ToneSynth, NormalizationRoundsToNearest)
{
    // Peak 2.0: gain 0.41; 1.0 → 13434.47 → 13434; -0.5 → -6717.2 → -6717.
    const std::vector<double> signal{2.0, -2.0, 1.0, -0.5, 0.0};
    EXPECT_EQ(samplesOf(ToneSynth::toWav(signal)),
              (std::vector<int>{26869, -26869, 13434, -6717, 0}));
}

TEST(ToneSynth, MidiToHz)
{
    EXPECT_DOUBLE_EQ(ToneSynth::midiToHz(69), 440.0);
    EXPECT_NEAR(ToneSynth::midiToHz(60), 261.6256, 1e-4);
    EXPECT_NEAR(2 * ToneSynth::midiToHz(84), 2093.0045, 1e-4);
}

TEST(ToneSynth, StrongestPartialIsTheFundamental)
{
    EXPECT_NEAR(strongestFrequency(ToneSynth::note(Instrument::piano, 69), 100, 3000), 440, 2);
    // The bell sounds an octave above its note: 2 × 1046.5 Hz.
    EXPECT_NEAR(strongestFrequency(ToneSynth::note(Instrument::bell, 84), 500, 11000), 2093, 2);
    // The xylophone's third partial is strong, but the first still leads.
    EXPECT_NEAR(strongestFrequency(ToneSynth::note(Instrument::xylophone, 72), 200, 4000), 523.25,
                2);
}

TEST(ToneSynth, RecurrenceMatchesThePlainDefinition)
{
    const struct {
        std::vector<double> partials;
        double seconds;
        double decay;
        double octave;
    } tones[] = {
        {{1.0, 0.45, 0.22, 0.1, 0.05}, 1.8, 2.6, 1}, // piano
        {{1.0, 0.0, 0.35, 0.0, 0.12}, 0.9, 6.5, 1},  // xylophone
        {{1.0, 0.0, 0.4, 0.0, 0.25}, 1.6, 3.2, 2},   // bell
    };
    for (const auto& tone : tones) {
        for (const int midi : {0, 21, 60, 69, 96, 127}) {
            const double hz = tone.octave * ToneSynth::midiToHz(midi);
            const auto fast = ToneSynth::tonalSignal(tone.partials, hz, tone.seconds, tone.decay);
            const auto plain =
                ToneSynth::tonalSignalDirect(tone.partials, hz, tone.seconds, tone.decay);
            ASSERT_EQ(fast.size(), plain.size());
            double worst = 0;
            for (std::size_t i = 0; i < fast.size(); ++i)
                worst = std::max(worst, std::abs(fast[i] - plain[i]));
            EXPECT_LT(worst, 1e-9) << "midi " << midi;

            // In 16 bits: at most an odd sample a step apart, where a value sat on a half.
            const auto a = samplesOf(ToneSynth::toWav(fast));
            const auto b = samplesOf(ToneSynth::toWav(plain));
            int differing = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                ASSERT_LE(std::abs(a[i] - b[i]), 1) << "midi " << midi << " sample " << i;
                differing += a[i] != b[i];
            }
            EXPECT_LE(differing, 5) << "midi " << midi;
        }
    }
}
