#include "SquarePhoto.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace lunaroo {

namespace {
// Photos above this many pixels are decoded at a power-of-two reduction (the JPEG decoder's
// own scaling) before sampling, so a 50-megapixel photo does not need 200 MB of pixels.
constexpr qint64 maxDecodedPixels = 48'000'000;
constexpr int allocationLimitMb = 256;

// A JPEG must reach its end-of-image marker after its first scan: the decoder fills a file cut
// short inside its image data with grey and calls it an image. Inside a scan every 0xFF byte is
// followed by 0x00 or a restart marker, so the first 0xFF 0xD9 there is the real end.
bool jpegCutShort(const QByteArray& bytes)
{
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return false; // not a JPEG: its own decoder judges it
    qsizetype pos = 2;
    while (pos + 1 < bytes.size()) {
        if (at(pos) != 0xFF)
            return true; // the segments lost their thread
        const unsigned char marker = at(pos + 1);
        if (marker == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        pos += 2;
        if (marker == 0xD9)
            return true; // ended before any image data
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue; // markers without a length
        if (pos + 1 >= bytes.size())
            return true;
        const qsizetype length = (qsizetype(at(pos)) << 8) | at(pos + 1);
        if (marker == 0xDA) {
            for (qsizetype i = pos + length; i + 1 < bytes.size(); ++i) {
                if (at(i) == 0xFF && at(i + 1) == 0xD9)
                    return false;
            }
            return true;
        }
        pos += length;
    }
    return true;
}

QImage decodeUpright(const QByteArray& bytes)
{
    if (jpegCutShort(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(allocationLimitMb);
    const QSize size = reader.size();
    if (size.isValid()) {
        int factor = 1;
        while (qint64(size.width() / factor) * (size.height() / factor) > maxDecodedPixels)
            factor *= 2;
        if (factor > 1)
            reader.setScaledSize(QSize(size.width() / factor, size.height() / factor));
    }
    return reader.read();
}

// Blends a pixel over white; photos are opaque, a transparent PNG gets a white ground.
QRgb overWhite(QRgb pixel)
{
    const int a = qAlpha(pixel);
    if (a == 255)
        return pixel;
    const auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
    return qRgb(blend(qRed(pixel)), blend(qGreen(pixel)), blend(qBlue(pixel)));
}
} // namespace

std::optional<QByteArray> squarePhoto(const QByteArray& bytes)
{
    QImage image = decodeUpright(bytes);
    if (image.isNull())
        return std::nullopt;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const bool alpha = image.format() == QImage::Format_ARGB32;

    const int side = std::min(image.width(), image.height());
    const int left = (image.width() - side) / 2;
    const int top = (image.height() - side) / 2;

    // Pixels are sampled into a brand-new image: it carries no text keys (which the JPEG
    // writer would write back as comments) and no colour space (which it would write as an
    // ICC profile), so nothing of the original's metadata can survive.
    QImage square(squarePhotoSide, squarePhotoSide, QImage::Format_RGB32);
    const qint64 scale = side;
    for (int y = 0; y < squarePhotoSide; ++y) {
        const int sy = top + int((2 * y + 1) * scale / (2 * squarePhotoSide));
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
        auto* target = reinterpret_cast<QRgb*>(square.scanLine(y));
        for (int x = 0; x < squarePhotoSide; ++x) {
            const QRgb pixel = source[left + int((2 * x + 1) * scale / (2 * squarePhotoSide))];
            target[x] = alpha ? overWhite(pixel) : pixel;
        }
    }

    QByteArray jpeg;
    QBuffer out(&jpeg);
    if (!out.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(squarePhotoQuality);
    if (!writer.write(square))
        return std::nullopt;
    return jpeg;
}

QCoro::Task<std::optional<QByteArray>> squarePhotoOffThread(QByteArray bytes)
{
    // The work is built outside the co_await expression: a temporary in a co_await operand is
    // what g++ 12 destroys twice (tests/unit/CoroutineToolchainTest.cpp).
    QFuture<std::optional<QByteArray>> work = QtConcurrent::run(&squarePhoto, bytes);
    co_return co_await work;
}

} // namespace lunaroo
