#include "WavFile.h"

#include <QtEndian>
#include <cstring>

namespace lunaroo {

namespace {
void put32(char* at, std::uint32_t value)
{
    qToLittleEndian(value, at);
}
void put16(char* at, std::uint16_t value)
{
    qToLittleEndian(value, at);
}
std::uint32_t get32(const char* at)
{
    return qFromLittleEndian<std::uint32_t>(at);
}
std::uint16_t get16(const char* at)
{
    return qFromLittleEndian<std::uint16_t>(at);
}
} // namespace

// The chunk ids are four bytes each, not strings: nothing ends them.
// NOLINTBEGIN(bugprone-not-null-terminated-result)
void writeWavHeader(char* out, std::uint32_t sampleRate, std::uint32_t dataBytes)
{
    std::memcpy(out, "RIFF", 4);
    put32(out + 4, 36 + dataBytes);
    std::memcpy(out + 8, "WAVE", 4);
    std::memcpy(out + 12, "fmt ", 4);
    put32(out + 16, 16);
    put16(out + 20, 1); // PCM
    put16(out + 22, 1); // mono
    put32(out + 24, sampleRate);
    put32(out + 28, sampleRate * 2);
    put16(out + 32, 2);
    put16(out + 34, 16);
    std::memcpy(out + 36, "data", 4);
    put32(out + 40, dataBytes);
}
// NOLINTEND(bugprone-not-null-terminated-result)

QByteArray wavFromPcm16(const QByteArray& pcm)
{
    QByteArray wav(kWavHeaderSize + pcm.size(), Qt::Uninitialized);
    writeWavHeader(wav.data(), 22050, static_cast<std::uint32_t>(pcm.size()));
    std::memcpy(wav.data() + kWavHeaderSize, pcm.constData(), static_cast<size_t>(pcm.size()));
    return wav;
}

WavView readWav(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    const auto size = static_cast<std::uint64_t>(bytes.size());
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        throw WavError("non è un file WAV");
    WavView view;
    bool haveFormat = false;
    std::uint64_t at = 12;
    while (at + 8 <= size) {
        const char* chunk = p + at;
        const std::uint64_t length = get32(chunk + 4);
        const std::uint64_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || body + 16 > size)
                throw WavError("intestazione fmt troncata");
            if (get16(chunk + 8) != 1)
                throw WavError("formato WAV non PCM");
            view.channels = get16(chunk + 10);
            view.sampleRate = get32(chunk + 12);
            view.bitsPerSample = get16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                throw WavError("dati WAV prima del formato");
            view.data = p + body;
            // A recorder that stopped early may leave a size past the end: keep what is there.
            view.dataBytes = static_cast<std::uint32_t>(std::min(length, size - body));
            break;
        }
        at = body + length + (length & 1);
    }
    if (!view.data)
        throw WavError("dati WAV mancanti");
    if ((view.channels != 1 && view.channels != 2) ||
        (view.bitsPerSample != 8 && view.bitsPerSample != 16) || view.sampleRate == 0)
        throw WavError("formato WAV non supportato");
    return view;
}

} // namespace lunaroo
