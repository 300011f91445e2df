// Photo normalisation: the upright centred square at 512×512, and no metadata left, proven on
// a JPEG that carries EXIF (GPS, date, orientation), an ICC profile and a comment.
#include "custom_themes/SquarePhoto.h"
#include "ServiceTestSupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;
using lunaroo::test::decode;
using lunaroo::test::encode;

namespace {

// The markers of the segments before the image data (SOS), in file order.
QList<int> segmentMarkers(const QByteArray& jpeg)
{
    QList<int> markers;
    const auto* data = reinterpret_cast<const uchar*>(jpeg.constData());
    qsizetype at = 2; // after SOI
    while (at + 4 <= jpeg.size() && data[at] == 0xFF) {
        const int marker = data[at + 1];
        markers.append(marker);
        if (marker == 0xDA)
            break;
        at += 2 + qFromBigEndian<quint16>(data + at + 2);
    }
    return markers;
}

QByteArray segment(int marker, const QByteArray& payload)
{
    QByteArray out;
    out.append(char(0xFF)).append(char(marker));
    const quint16 length = quint16(payload.size() + 2);
    out.append(char(length >> 8)).append(char(length & 0xFF));
    return out + payload;
}

// A big-endian TIFF structure for an EXIF APP1 segment: IFD0 with make, orientation, date and
// a GPS pointer, and a GPS IFD with latitude and longitude.
class ExifBuilder {
public:
    QByteArray build(quint16 orientation) const
    {
        // Layout: header (8) | IFD0 (2 + 4×12 + 4 = 54) at 8 | GPS IFD (2 + 4×12 + 4 = 54) at 62
        // | data area at 116.
        const quint32 ifd0 = 8, gpsIfd = 62, dataStart = 116;
        QByteArray data;
        const auto place = [&](const QByteArray& bytes) {
            const quint32 offset = dataStart + quint32(data.size());
            data += bytes;
            return offset;
        };
        const QByteArray make("PhoneCam X\0", 11);
        const QByteArray date("2023:07:14 09:30:00\0", 20);
        const quint32 makeAt = place(make);
        const quint32 dateAt = place(date);
        const quint32 latAt = place(rationals({45, 1, 27, 1, 5112, 100}));
        const quint32 lonAt = place(rationals({9, 1, 11, 1, 924, 100}));

        QByteArray tiff("MM\0*", 4);
        tiff += be32(ifd0);
        tiff += be16(4);
        tiff += entry(0x010F, 2, quint32(make.size()), makeAt);
        tiff += entry(0x0112, 3, 1, quint32(orientation) << 16); // SHORT, left-justified
        tiff += entry(0x0132, 2, quint32(date.size()), dateAt);
        tiff += entry(0x8825, 4, 1, gpsIfd);
        tiff += be32(0);
        tiff += be16(4);
        tiff += entry(0x0001, 2, 2, quint32('N') << 24);
        tiff += entry(0x0002, 5, 3, latAt);
        tiff += entry(0x0003, 2, 2, quint32('E') << 24);
        tiff += entry(0x0004, 5, 3, lonAt);
        tiff += be32(0);
        Q_ASSERT(tiff.size() == int(dataStart));
        return QByteArray("Exif\0\0", 6) + tiff + data;
    }

private:
    static QByteArray be16(quint16 v)
    {
        QByteArray b(2, 0);
        qToBigEndian(v, b.data());
        return b;
    }
    static QByteArray be32(quint32 v)
    {
        QByteArray b(4, 0);
        qToBigEndian(v, b.data());
        return b;
    }
    static QByteArray entry(quint16 tag, quint16 type, quint32 count, quint32 value)
    {
        return be16(tag) + be16(type) + be32(count) + be32(value);
    }
    static QByteArray rationals(std::initializer_list<quint32> values)
    {
        QByteArray b;
        for (quint32 v : values)
            b += be32(v);
        return b;
    }
};

const QByteArray caption = "Holiday at grandma's, 45.4642N 9.1900E";

// A 400×300 photo stored sideways (EXIF orientation 6: turn 90° clockwise to view), with
// black strips outside its centred 300×300 square and four coloured quadrants inside, plus
// EXIF (GPS, date, camera), an ICC profile and a comment.
QByteArray photoWithMetadata()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillRect(50, 0, 150, 150, QColor(230, 20, 20));     // top-left: red
    painter.fillRect(200, 0, 150, 150, QColor(20, 200, 20));    // top-right: green
    painter.fillRect(50, 150, 150, 150, QColor(20, 20, 230));   // bottom-left: blue
    painter.fillRect(200, 150, 150, 150, QColor(240, 220, 20)); // bottom-right: yellow
    painter.end();
    const QByteArray plain = encode(image);

    const QByteArray icc = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    QByteArray iccPayload("ICC_PROFILE\0", 12);
    iccPayload.append(char(1)).append(char(1)).append(icc);
    const QByteArray inserted =
        segment(0xE1, ExifBuilder().build(6)) + segment(0xE2, iccPayload) + segment(0xFE, caption);
    return plain.left(2) + inserted + plain.mid(2);
}

bool near(QRgb pixel, QColor expected, int tolerance = 40)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

TEST(SquarePhoto, TheFixtureReallyCarriesMetadata)
{
    const QByteArray photo = photoWithMetadata();
    EXPECT_TRUE(segmentMarkers(photo).contains(0xE1));
    EXPECT_TRUE(segmentMarkers(photo).contains(0xE2));
    EXPECT_TRUE(segmentMarkers(photo).contains(0xFE));
    QBuffer buffer;
    buffer.setData(photo);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationRotate90);
    const QImage decoded = reader.read();
    EXPECT_TRUE(decoded.colorSpace().isValid());
    EXPECT_FALSE(decoded.textKeys().isEmpty());
    // What Qt would do with the decoded image as it is: caption and profile come back.
    const QByteArray naive = encode(decoded);
    EXPECT_TRUE(naive.contains(caption));
    EXPECT_TRUE(segmentMarkers(naive).contains(0xE2));
}

TEST(SquarePhoto, StripsEveryMetadataAndKeepsTheUprightCentredSquare)
{
    const auto result = squarePhoto(photoWithMetadata());
    ASSERT_TRUE(result.has_value());
    const QList<int> markers = segmentMarkers(*result);
    EXPECT_FALSE(markers.contains(0xE1)) << "EXIF";
    EXPECT_FALSE(markers.contains(0xE2)) << "ICC profile";
    EXPECT_FALSE(markers.contains(0xFE)) << "comment";
    for (int app = 0xE1; app <= 0xEF; ++app)
        EXPECT_FALSE(markers.contains(app)) << app;
    for (const char* trace : {"Exif", "ICC_PROFILE", "grandma", "PhoneCam", "2023:07:14"})
        EXPECT_FALSE(result->contains(trace)) << trace;

    QBuffer buffer;
    buffer.setData(*result);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    EXPECT_EQ(QByteArray(reader.format()), "jpeg");
    EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationNone);
    const QImage out = reader.read();
    ASSERT_EQ(out.size(), QSize(512, 512));
    EXPECT_FALSE(out.colorSpace().isValid());
    EXPECT_TRUE(out.textKeys().isEmpty());

    // Turned 90° clockwise: blue top-left, red top-right, yellow bottom-left, green bottom-right.
    EXPECT_TRUE(near(out.pixel(128, 128), QColor(20, 20, 230)));
    EXPECT_TRUE(near(out.pixel(384, 128), QColor(230, 20, 20)));
    EXPECT_TRUE(near(out.pixel(128, 384), QColor(240, 220, 20)));
    EXPECT_TRUE(near(out.pixel(384, 384), QColor(20, 200, 20)));
    // No black strip survives on any edge.
    for (int i = 4; i < 512; i += 24) {
        for (const QPoint p : {QPoint(i, 2), QPoint(i, 509), QPoint(2, i), QPoint(509, i)})
            EXPECT_GT(qMax(qRed(out.pixel(p)), qMax(qGreen(out.pixel(p)), qBlue(out.pixel(p)))),
                      120)
                << p.x() << "," << p.y();
    }
}

TEST(SquarePhoto, ALandscapePhotoKeepsItsCentralSquare)
{
    // 4000×3000: red strips of 500 on each side, a green centre with a blue corner mark at the
    // top-left of the central 3000×3000 square.
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(QColor(230, 20, 20));
    QPainter painter(&image);
    painter.fillRect(500, 0, 3000, 3000, QColor(20, 200, 20));
    painter.fillRect(500, 0, 120, 120, QColor(20, 20, 230));
    painter.end();
    const auto result = squarePhoto(encode(image, "jpeg", 90));
    ASSERT_TRUE(result.has_value());
    const QImage out = decode(*result);
    ASSERT_EQ(out.size(), QSize(512, 512));
    EXPECT_TRUE(near(out.pixel(6, 6), QColor(20, 20, 230)));
    EXPECT_TRUE(near(out.pixel(40, 6), QColor(20, 200, 20)));
    for (const QPoint p : {QPoint(1, 256), QPoint(510, 256), QPoint(510, 510), QPoint(256, 1)})
        EXPECT_TRUE(near(out.pixel(p), QColor(20, 200, 20))) << p.x() << "," << p.y();
}

TEST(SquarePhoto, ANarrowPortraitIsScaledUpFromItsCentre)
{
    QImage image(300, 900, QImage::Format_RGB32);
    image.fill(QColor(230, 20, 20));
    QPainter painter(&image);
    painter.fillRect(0, 300, 300, 300, QColor(20, 200, 20));
    painter.fillRect(0, 300, 30, 30, QColor(20, 20, 230));
    painter.end();
    const QImage out = decode(*squarePhoto(encode(image, "png")));
    ASSERT_EQ(out.size(), QSize(512, 512));
    EXPECT_TRUE(near(out.pixel(20, 20), QColor(20, 20, 230)));
    EXPECT_TRUE(near(out.pixel(256, 2), QColor(20, 200, 20)));
    EXPECT_TRUE(near(out.pixel(256, 509), QColor(20, 200, 20)));
}

TEST(SquarePhoto, TransparencyLandsOnWhite)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QImage out = decode(*squarePhoto(encode(image, "png")));
    EXPECT_TRUE(near(out.pixel(256, 256), Qt::white, 8));
}

TEST(SquarePhoto, AHundredMegapixelPngIsRefusedBeforeItsPixelsAreMade)
{
    // 10000×10000 at one bit a pixel: 30 KB of file, 400 MB once decoded to 32-bit pixels.
    QImage huge(10000, 10000, QImage::Format_Mono);
    huge.fill(1);
    const QByteArray png = encode(huge, "png", 0);
    huge = QImage();
    ASSERT_LT(png.size(), 100'000);
    EXPECT_FALSE(squarePhoto(png).has_value());
}

TEST(SquarePhoto, BytesThatAreNotAnImageGiveNothing)
{
    EXPECT_FALSE(squarePhoto(QByteArray()).has_value());
    EXPECT_FALSE(squarePhoto("definitely not a photo").has_value());
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QByteArray truncated = encode(image);
    EXPECT_FALSE(squarePhoto(truncated.left(20)).has_value());
    EXPECT_FALSE(await(squarePhotoOffThread("nope")).has_value());
}

// A JPEG cut short inside its image data decodes as an image with a grey band: it is refused as
// an undecodable one is. A whole one is taken, with a trailer after its end (as some cameras
// write) and written progressively too.
TEST(SquarePhoto, AJpegCutShortInItsImageDataGivesNothing)
{
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        ASSERT_TRUE(writer.write(image));
        ASSERT_EQ(segmentMarkers(jpeg).last(), 0xDA);

        EXPECT_TRUE(squarePhoto(jpeg).has_value());
        EXPECT_TRUE(squarePhoto(jpeg + QByteArray("\0\0camera trailer", 16)).has_value());
        EXPECT_FALSE(squarePhoto(jpeg.left(jpeg.size() * 2 / 3)).has_value());
        EXPECT_FALSE(squarePhoto(jpeg.left(jpeg.size() - 2)).has_value());
    }
    // A thumbnail before the image data, as EXIF holds one, carries an end marker of its own.
    const QByteArray whole = encode(image);
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QByteArray thumbnail = segment(0xE1, QByteArray("Exif\0\0", 6) + encode(small));
    const QByteArray withThumbnail = whole.left(2) + thumbnail + whole.mid(2);
    EXPECT_TRUE(squarePhoto(withThumbnail).has_value());
    EXPECT_FALSE(squarePhoto(withThumbnail.left(withThumbnail.size() - 200)).has_value());
    EXPECT_TRUE(squarePhoto(photoWithMetadata()).has_value());
}

} // namespace
