// Headroom for the mix: notes that overlap add up, and at the default volumes a quick run on the
// piano would pass full scale. Before each new voice, the master gain is set so that the
// loudest the sounding voices can still get stays under a ceiling. Each sound carries the
// loudest it gets from every point on (known when it is loaded), so a voice's future peak
// follows from its position alone; a single note is never turned down.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lunaroo {

struct WavView;

// −1.5 dBFS: under −1 dBFS with room for the resampler's overshoot.
inline constexpr double kMixCeiling = 0.84;

// How far above the voices' combined power the peaks of their sum go, as measured with the
// piano, xylophone and drums (tools/bench/record-glissando.sh). Tones of different pitches
// meet in power, not in amplitude; the plain sum still bounds a few voices that start together.
inline constexpr double kMixCrestFactor = 1.6;

class PeakEnvelope {
public:
    static constexpr std::int64_t kBlockFrames = 256;

    PeakEnvelope() = default;
    // From 8- or 16-bit PCM, any channel count; full scale is 1.
    explicit PeakEnvelope(const WavView& view);

    // The highest absolute sample from this frame to the end; 0 past the end.
    float from(std::int64_t frame) const;

private:
    std::vector<float> suffixPeak_; // per block
};

struct SoundingVoice {
    const PeakEnvelope* envelope = nullptr;
    std::int64_t frame = 0; // where the voice is in its sound
    double gain = 1.0;      // the voice's own gain, before the master gain
};

// The master gain (0..1] that keeps the voices' possible peak under the ceiling: the smaller of
// their summed peaks and their combined power times the crest factor.
double headroomGain(std::span<const SoundingVoice> voices, double ceiling = kMixCeiling,
                    double crestFactor = kMixCrestFactor);

} // namespace lunaroo
