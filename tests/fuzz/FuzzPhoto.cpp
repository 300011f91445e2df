// The photo normaliser of custom themes on any bytes (JPEG, PNG, WebP, GIF, BMP and whatever
// else a plugin decodes): nothing, or a 512×512 JPEG.
#include "FuzzSupport.h"
#include "custom_themes/SquarePhoto.h"

#include <QImage>
#include <QImageReader>
#include <cstdlib>

using namespace lunaroo;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto square = squarePhoto(fuzz::bytesOf(data, size));
    if (!square)
        return 0;
    QImage image;
    if (!image.loadFromData(*square, "JPEG") ||
        image.size() != QSize(squarePhotoSide, squarePhotoSide))
        std::abort();
    return 0;
}
