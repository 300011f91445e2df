// In-memory WAV files: the 44-byte header of mono 16-bit PCM and a reader for playback.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <stdexcept>

namespace lunaroo {

inline constexpr int kWavHeaderSize = 44;

// Writes the RIFF/fmt/data header of a mono 16-bit PCM file into out[0..44).
void writeWavHeader(char* out, std::uint32_t sampleRate, std::uint32_t dataBytes);

// The header for 22050 Hz mono 16-bit followed by the recorded samples unchanged.
QByteArray wavFromPcm16(const QByteArray& pcm);

struct WavError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A parsed PCM WAV file; data points into the bytes it was read from.
struct WavView {
    int channels = 0;
    int bitsPerSample = 0;
    std::uint32_t sampleRate = 0;
    const char* data = nullptr;
    std::uint32_t dataBytes = 0;

    std::uint32_t frames() const
    {
        const int frameBytes = channels * bitsPerSample / 8;
        return frameBytes > 0 ? dataBytes / static_cast<std::uint32_t>(frameBytes) : 0;
    }
};

// Accepts integer PCM (8 or 16 bits, one or two channels); throws WavError otherwise.
WavView readWav(const QByteArray& bytes);

} // namespace lunaroo
