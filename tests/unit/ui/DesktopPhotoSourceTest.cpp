// The desktop photo picker: the file read on a worker (its bytes, a missing file, a folder, a
// file too big to be a photo we would take), the image types offered, the file dialog over a
// real window (where it starts, a chosen file, a cancel), and a machine without a camera.
#include "app/DesktopPhotoSource.h"
#include "support/TestSupport.h"

#include <QCameraDevice>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMediaDevices>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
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

// The dialog the picker opens over a window: where it starts, what it offers, and what its
// answer gives.
class DesktopPhotoDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.loadData("import QtQuick\nWindow { width: 800; height: 600; visible: true }");
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
    }

    // Starts a pick and waits for its dialog to open.
    QObject* openDialog(PhotoPick& result, bool& done)
    {
        // The source and the results belong to the fixture, which holds the task too.
        // NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
        auto pick = [](DesktopPhotoSource& source, PhotoPick& out,
                       bool& finished) -> QCoro::Task<> {
            out = co_await source.pick(PhotoOrigin::library);
            finished = true;
        };
        // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
        task.emplace(pick(source, result, done));
        QObject* dialog = nullptr;
        (void)QTest::qWaitFor([&] {
            for (QObject* child : window->children()) {
                if (child->property("visible").toBool() &&
                    child->metaObject()->indexOfProperty("selectedFile") >= 0)
                    dialog = child;
            }
            return dialog != nullptr;
        });
        return dialog;
    }

    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    DesktopPhotoSource source{[this] { return window; }};
    std::optional<QCoro::Task<>> task;
};

TEST_F(DesktopPhotoDialog, StartsInThePicturesFolderAndGivesTheChosenFile)
{
    test::TempFolder folder;
    const QString photo = folder.file("gatto.png");
    test::writeFile(photo, "png bytes");
    PhotoPick result;
    bool done = false;
    QObject* dialog = openDialog(result, done);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("currentFolder").toUrl(), DesktopPhotoSource::startFolder());
    EXPECT_EQ(dialog->property("nameFilters").toStringList(), DesktopPhotoSource::nameFilters());
    EXPECT_EQ(dialog->property("title").toString(), "Choose a photo");

    dialog->setProperty("selectedFile", QUrl::fromLocalFile(photo));
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(result, PhotoPick::picked("png bytes"));
}

TEST_F(DesktopPhotoDialog, ClosingTheDialogIsACancel)
{
    PhotoPick result = PhotoPick::failed("not yet");
    bool done = false;
    QObject* dialog = openDialog(result, done);
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(result, PhotoPick::cancelled());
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
