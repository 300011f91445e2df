// The desktop photo picker's own work, without a dialog: the file read on a worker (its bytes, a
// missing file, a folder, a file too big to be a photo we would take), the image types offered,
// and a machine without a camera.
#include "app/DesktopPhotoSource.h"
#include "support/TestSupport.h"

#include <QCameraDevice>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMediaDevices>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

TEST(DesktopPhotoSource, ReadsTheChosenFileOrSaysWhyNot)
{
    test::TempFolder folder;
    const QString photo = folder.file("gatto.jpg");
    const QByteArray bytes("\xFF\xD8\xFF\xE0 not checked here", 21);
    test::writeFile(photo, bytes);
    EXPECT_EQ(await(DesktopPhotoSource::readFile(photo)), PhotoPick::picked(bytes));

    for (const QString& unreadable : {folder.file("missing.jpg"), folder.path()}) {
        const PhotoPick pick = await(DesktopPhotoSource::readFile(unreadable));
        EXPECT_EQ(pick.outcome, PhotoPick::Outcome::failed) << unreadable.toStdString();
        EXPECT_TRUE(pick.error.startsWith("The photo could not be read ("))
            << pick.error.toStdString();
    }

    // Refused before a byte is read (the file is sparse: it takes no room on disk).
    QFile huge(folder.file("huge.png"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(DesktopPhotoSource::maxFileBytes + 1));
    huge.close();
    EXPECT_EQ(await(DesktopPhotoSource::readFile(huge.fileName())),
              PhotoPick::failed("The photo is too big"));
}

TEST(DesktopPhotoSource, OffersTheImageTypesThisMachineReads)
{
    const QStringList filters = DesktopPhotoSource::nameFilters();
    ASSERT_EQ(filters.size(), 1);
    const QString filter = filters.first();
    EXPECT_TRUE(filter.startsWith("Images (*.jpg *.jpeg *.png")) << filter.toStdString();
    const bool heic = QImageReader::supportedImageFormats().contains("heic");
    EXPECT_EQ(filter.contains("*.heic"), heic);
    EXPECT_EQ(filter.contains("*.webp"), QImageReader::supportedImageFormats().contains("webp"));
    EXPECT_TRUE(DesktopPhotoSource::startFolder().isLocalFile());
    EXPECT_TRUE(QDir(DesktopPhotoSource::startFolder().toLocalFile()).exists());
}

TEST(DesktopPhotoSource, AMachineWithoutACameraSaysSo)
{
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    DesktopPhotoSource source([] { return nullptr; });
    EXPECT_EQ(await(source.pick(PhotoOrigin::camera)), PhotoPick::failed("No camera found"));
    // Without a window there is no dialog to show: said, not thrown.
    EXPECT_EQ(await(source.pick(PhotoOrigin::library)).outcome, PhotoPick::Outcome::failed);
}

} // namespace
