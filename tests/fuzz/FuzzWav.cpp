// The WAV reader that plays recorded voices back: any bytes either throw WavError or give a
// view that lies inside them.
#include "FuzzSupport.h"
#include "audio/WavFile.h"

#include <cstdlib>

using namespace lunaroo;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    try {
        const WavView wav = readWav(bytes);
        const char* begin = bytes.constData();
        const char* end = begin + bytes.size();
        if (wav.data < begin || wav.data > end ||
            wav.dataBytes > static_cast<std::uint64_t>(end - wav.data))
            std::abort();
        if (wav.frames() > 0) {
            // Reads the last sample, as playback would.
            volatile char last = wav.data[wav.dataBytes - 1];
            (void)last;
        }
    } catch (const WavError&) {
    }
    return 0;
}
