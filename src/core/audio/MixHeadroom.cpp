/*
 * Works out how far a mix must be turned down before a new voice starts. A sound's samples are
 * folded once into per-block peaks, each covering everything from its block to the end. The gain
 * calculation then looks up one value per voice at its current position, so its cost doesn't
 * depend on the sounds' length.
 */
#include "MixHeadroom.h"

#include "audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lunaroo {

PeakEnvelope::PeakEnvelope(const WavView& view)
{
    const std::int64_t frames = view.frames();
    const int channels = std::max(view.channels, 1);
    const auto blocks = static_cast<std::size_t>((frames + kBlockFrames - 1) / kBlockFrames);
    suffixPeak_.assign(blocks, 0.0f);
    const auto* bytes = reinterpret_cast<const unsigned char*>(view.data);
    const auto sampleAt = [&](std::int64_t index) -> float {
        if (view.bitsPerSample == 8)
            return static_cast<float>(std::abs(int(bytes[index]) - 128)) / 128.0f;
        std::int16_t value;
        std::memcpy(&value, bytes + 2 * index, 2); // little-endian, as on every machine we run
        return static_cast<float>(std::abs(int(value))) / 32768.0f;
    };
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        float& peak = suffixPeak_[static_cast<std::size_t>(frame / kBlockFrames)];
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, sampleAt(frame * channels + c));
    }
    // Runs backwards so that each block takes in all later ones: peaks 0.2, 0.9, 0.4 become 0.9,
    // 0.9, 0.4.
    for (std::size_t i = blocks; i-- > 1;)
        suffixPeak_[i - 1] = std::max(suffixPeak_[i - 1], suffixPeak_[i]);
}

float PeakEnvelope::from(std::int64_t frame) const
{
    const std::int64_t block = std::max<std::int64_t>(frame, 0) / kBlockFrames;
    return block < std::int64_t(suffixPeak_.size()) ? suffixPeak_[static_cast<std::size_t>(block)]
                                                    : 0.0f;
}

double headroomGain(std::span<const SoundingVoice> voices, double ceiling, double crestFactor)
{
    double sum = 0.0, power = 0.0;
    for (const SoundingVoice& voice : voices) {
        if (!voice.envelope)
            continue;
        const double peak = voice.gain * voice.envelope->from(voice.frame);
        sum += peak;
        power += peak * peak;
    }
    // Two voices peaking at 0.8 give min(1.6, 1.81) = 1.6, so the gain is 0.84 / 1.6 = 0.525.
    // Without voices, 0 stays under the ceiling and nothing is divided.
    const double possible = std::min(sum, crestFactor * std::sqrt(power));
    return possible > ceiling ? ceiling / possible : 1.0;
}

} // namespace lunaroo
