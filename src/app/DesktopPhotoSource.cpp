#include "DesktopPhotoSource.h"

#include "ui/FileDialogs.h"

#include <QBuffer>
#include <QCamera>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageCapture>
#include <QImageReader>
#include <QImageWriter>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <chrono>
#include <optional>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

namespace lunaroo {

namespace {
// The picker's texts, which the editor's page shows.
QString noCamera()
{
    return QCoreApplication::translate("CustomThemeEditorPage", "No camera found");
}
QString noStill()
{
    return QCoreApplication::translate("CustomThemeEditorPage",
                                       "The camera did not take the photo");
}
QString noDialog()
{
    return QCoreApplication::translate("CustomThemeEditorPage", "The photo picker could not open");
}

// A camera that neither delivers nor fails within this time is given up on.
constexpr std::chrono::milliseconds kCameraBound{15000};
constexpr int kStillQuality = 95;

// The dialog's answer as one signal (the dialog type has no C++ header).
class DialogWaiter : public QObject {
    Q_OBJECT
public:
    bool accepted = false;

public Q_SLOTS:
    void accept()
    {
        accepted = true;
        Q_EMIT settled();
    }
    void reject() { Q_EMIT settled(); }

Q_SIGNALS:
    void settled();
};

// One still from a camera: started, captured as soon as it is ready, then stopped.
class CameraStill : public QObject {
    Q_OBJECT
public:
    explicit CameraStill(const QCameraDevice& device) : camera_(device)
    {
        session_.setCamera(&camera_);
        session_.setImageCapture(&capture_);
        connect(&camera_, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString& error) { finish({}, error); });
        connect(&capture_, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString& error) { finish({}, error); });
        connect(&capture_, &QImageCapture::readyForCaptureChanged, this, &CameraStill::shoot);
        connect(&capture_, &QImageCapture::imageCaptured, this,
                [this](int, const QImage& image) { finish(image, {}); });
    }

    void start()
    {
        camera_.start();
        shoot(capture_.isReadyForCapture());
    }

    bool done = false;
    QImage image;
    QString error;

Q_SIGNALS:
    void finished();

private:
    void shoot(bool ready)
    {
        if (ready && !shot_ && !done) {
            shot_ = true;
            capture_.capture();
        }
    }
    void finish(const QImage& still, const QString& failure)
    {
        if (done)
            return;
        done = true;
        image = still;
        error = failure.isEmpty() && still.isNull() ? noStill() : failure;
        camera_.stop();
        Q_EMIT finished();
    }

    QCamera camera_;
    QMediaCaptureSession session_;
    QImageCapture capture_;
    bool shot_ = false;
};

struct FileRead {
    QByteArray bytes;
    bool tooBig = false;
    QString error;
};

FileRead readNow(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, false, file.errorString()};
    if (file.size() > DesktopPhotoSource::maxFileBytes)
        return {{}, true, {}};
    // Never more than the limit, even if the file grows while it is read.
    QByteArray bytes = file.read(DesktopPhotoSource::maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, false, file.errorString()};
    if (bytes.size() > DesktopPhotoSource::maxFileBytes)
        return {{}, true, {}};
    return {bytes, false, {}};
}

QByteArray jpegOf(const QImage& image)
{
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(kStillQuality);
    return writer.write(image) ? jpeg : QByteArray();
}
} // namespace

QStringList DesktopPhotoSource::nameFilters()
{
    QStringList patterns;
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (const char* format : {"jpg", "jpeg", "png", "webp", "gif", "bmp", "heic", "heif"}) {
        if (readable.contains(format))
            patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    }
    //: The file type offered by the photo picker; %1 lists the patterns.
    return {QCoreApplication::translate("CustomThemeEditorPage", "Images (%1)")
                .arg(patterns.join(QLatin1Char(' ')))};
}

QUrl DesktopPhotoSource::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(!pictures.isEmpty() && QDir(pictures).exists() ? pictures
                                                                              : QDir::homePath());
}

QCoro::Task<PhotoPick> DesktopPhotoSource::pick(PhotoOrigin origin)
{
    if (origin == PhotoOrigin::camera)
        return takePhoto();
    return pickFile();
}

QCoro::Task<PhotoPick> DesktopPhotoSource::readFile(QString path)
{
    // Copied, not moved, into the work: see squarePhotoOffThread.
    QFuture<FileRead> work = QtConcurrent::run(&readNow, path);
    const FileRead read = co_await work;
    if (read.tooBig)
        co_return PhotoPick::failed(
            QCoreApplication::translate("CustomThemeEditorPage", "The photo is too big"));
    if (!read.error.isEmpty()) {
        qWarning().noquote()
            << QStringLiteral("PhotoSource: foto non letta (%1: %2)").arg(path, read.error);
        //: %1 is the system's reason, e.g. "Permission denied".
        co_return PhotoPick::failed(
            QCoreApplication::translate("CustomThemeEditorPage", "The photo could not be read (%1)")
                .arg(read.error));
    }
    co_return PhotoPick::picked(read.bytes);
}

QCoro::Task<PhotoPick> DesktopPhotoSource::pickFile()
{
    QQuickWindow* window = window_ ? window_() : nullptr;
    QQmlEngine* engine = window ? qmlEngine(window) : nullptr;
    if (!engine)
        co_return PhotoPick::failed(noDialog());
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQuick.Dialogs\nFileDialog {}\n"), QUrl());
    // Parented to the window, so it goes with it even while it is open.
    QPointer<QObject> dialog = component.create();
    if (!dialog) {
        qWarning().noquote() << QStringLiteral("PhotoSource: finestra di scelta non creata (%1)")
                                    .arg(component.errorString().trimmed());
        co_return PhotoPick::failed(noDialog());
    }
    dialog->setParent(window);
    dialog->setProperty("parentWindow", QVariant::fromValue(window));
    dialog->setProperty("title",
                        QCoreApplication::translate("CustomThemeEditorPage", "Choose a photo"));
    dialog->setProperty("nameFilters", nameFilters());
    dialog->setProperty("currentFolder", startFolder());
    dialog->setProperty("modality", QVariant::fromValue(Qt::WindowModal));

    DialogWaiter waiter;
    QObject::connect(dialog, SIGNAL(accepted()), &waiter, SLOT(accept()));
    QObject::connect(dialog, SIGNAL(rejected()), &waiter, SLOT(reject()));
    QObject::connect(dialog, SIGNAL(destroyed()), &waiter, SLOT(reject()));
    QMetaObject::invokeMethod(dialog, "open");
    // Where the desktop offers no dialog of its own, the toolkit draws one inside the window.
    FileDialogs::growFallback(window);
    co_await qCoro(&waiter, &DialogWaiter::settled);

    const QUrl chosen = dialog ? dialog->property("selectedFile").toUrl() : QUrl();
    if (dialog)
        dialog->deleteLater();
    if (!waiter.accepted || chosen.isEmpty())
        co_return PhotoPick::cancelled();
    co_return co_await readFile(chosen.toLocalFile());
}

QCoro::Task<PhotoPick> DesktopPhotoSource::takePhoto()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        co_return PhotoPick::failed(noCamera());
    auto still = std::make_unique<CameraStill>(device);
    still->start();
    if (!still->done)
        co_await qCoro(still.get(), &CameraStill::finished, kCameraBound);
    if (!still->done || still->image.isNull()) {
        const QString error = still->done ? still->error : noStill();
        qWarning().noquote() << QStringLiteral("PhotoSource: foto non scattata (%1)").arg(error);
        co_return PhotoPick::failed(error);
    }
    const QImage image = still->image;
    still.reset();
    QFuture<QByteArray> work = QtConcurrent::run(&jpegOf, image);
    const QByteArray jpeg = co_await work;
    if (jpeg.isEmpty())
        co_return PhotoPick::failed(noStill());
    co_return PhotoPick::picked(jpeg);
}

} // namespace lunaroo

#include "DesktopPhotoSource.moc"
