/*
 * Checks the two halves of the mixer's headroom calculation. Hand-made 16-bit frames go through a
 * view into an envelope, which is asked for the loudest level from a given frame on. A synthesized
 * piano note's envelope then feeds lists of sounding voices, whose resulting gain is compared with
 * a formula written out per case.
 */
#include "audio/MixHeadroom.h"
#include "audio/ToneSynth.h"
#include "audio/WavFile.h"

#include <QByteArray>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace lunaroo;

namespace {

// 16-bit frames from per-channel values in [-1, 1].
QByteArray pcm(const std::vector<std::vector<double>>& frames)
{
    QByteArray out;
    for (const auto& frame : frames) {
        for (const double v : frame) {
            // Scaling by 32767 keeps both -1 and 1 within 16 bits; -0.5 becomes -16384, as lround
            // rounds halves away from zero.
            const auto s = static_cast<std::int16_t>(std::lround(v * 32767));
            // Low byte first, the sample order of WAV data.
            out.append(static_cast<char>(s & 0xff));
            out.append(static_cast<char>((s >> 8) & 0xff));
        }
    }
    return out;
}

// The view takes the pointer to the bytes, so the array must stay alive and unchanged while the
// view is read.
WavView viewOf(const QByteArray& data, int channels)
{
    return WavView{.channels = channels,
                   .bitsPerSample = 16,
                   .sampleRate = 44100,
                   .data = data.constData(),
                   .dataBytes = static_cast<std::uint32_t>(data.size())};
}

} // namespace

TEST(PeakEnvelope, TheLoudestFromEachPointOnInEitherChannel)
{
    // Three blocks: loud at the start, a louder right channel in the middle, quiet at the end.
    std::vector<std::vector<double>> frames(3 * PeakEnvelope::kBlockFrames, {0.1, 0.1});
    frames[10] = {0.9, 0.0};
    // The louder sample is negative and on the right: the expected 0.5 needs magnitudes and both
    // channels.
    frames[PeakEnvelope::kBlockFrames + 5] = {0.2, -0.5};
    const QByteArray data = pcm(frames);
    const PeakEnvelope envelope(viewOf(data, 2));

    EXPECT_NEAR(envelope.from(0), 0.9, 1e-3);
    EXPECT_NEAR(envelope.from(11), 0.9, 1e-3); // same block: never under the truth
    EXPECT_NEAR(envelope.from(PeakEnvelope::kBlockFrames), 0.5, 1e-3);
    EXPECT_NEAR(envelope.from(2 * PeakEnvelope::kBlockFrames + 1), 0.1, 1e-3);
    // One past the last frame: nothing is left to sound, so exactly zero.
    EXPECT_EQ(envelope.from(3 * PeakEnvelope::kBlockFrames), 0.0f);
    EXPECT_EQ(PeakEnvelope().from(0), 0.0f);
}

TEST(MixHeadroom, TheMasterGainKeepsWhatTheVoicesCanReachUnderTheCeiling)
{
    const QByteArray note = ToneSynth::note(Instrument::piano, 60);
    const PeakEnvelope piano(readWav(note)); // peaks at 0.82, decays
    const double peak = piano.from(0);
    ASSERT_NEAR(peak, 0.82, 1e-3);
    // Seconds to frames at 44.1 kHz: 1.5 s is frame 66150.
    const auto tail = [&](double seconds) { return std::int64_t(seconds * 44100); };

    struct Case {
        const char* name;
        std::vector<SoundingVoice> voices;
        double expected;
    };
    // Each voice is envelope, frame position, volume. Ten notes at 0.8 would sum to about 6.56,
    // but their power gives √10 × 0.8 × 0.82 ≈ 2.07, before the crest factor.
    const std::vector<Case> cases{
        {"nothing sounding", {}, 1.0},
        {"one note at full volume is never turned down", {{&piano, 0, 1.0}}, 1.0},
        {"a note and a faint tail", {{&piano, 0, 0.8}, {&piano, tail(1.5), 0.8}}, 1.0},
        {"two notes at once: their plain sum",
         {{&piano, 0, 1.0}, {&piano, 0, 1.0}},
         kMixCeiling / (2 * peak)},
        {"ten notes at once: their power", std::vector<SoundingVoice>(10, {&piano, 0, 0.8}),
         kMixCeiling / (kMixCrestFactor * std::sqrt(10.0) * 0.8 * peak)},
        {"a voice past its end counts for nothing",
         {{&piano, 0, 1.0}, {&piano, tail(5.0), 1.0}},
         1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(headroomGain(c.voices), c.expected, 1e-3) << c.name;
}
