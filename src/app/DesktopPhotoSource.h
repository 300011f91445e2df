// The desktop photo picker: Qt Quick's file dialog over the pictures folder for the library,
// one still from the default camera for "take one". Files are read on a worker thread, so a
// 24-megapixel photo does not hold up the page.
#pragma once

#include "custom_themes/PhotoSource.h"

#include <QStringList>
#include <QUrl>
#include <functional>

class QQuickWindow;

namespace lunaroo {

class DesktopPhotoSource : public PhotoSource {
public:
    // The window the dialog belongs to, asked at each pick (the app's window comes later than
    // the registry that holds this picker).
    using WindowLookup = std::function<QQuickWindow*()>;

    // Bigger files are refused before they are read: the decoder would not take them anyway.
    static constexpr qint64 maxFileBytes = 256LL * 1024 * 1024;

    explicit DesktopPhotoSource(WindowLookup window) : window_(std::move(window)) {}

    QCoro::Task<PhotoPick> pick(PhotoOrigin origin) override;

    // "Images (*.jpg *.jpeg ...)" for the formats this machine decodes.
    static QStringList nameFilters();
    // The pictures folder, else the home folder.
    static QUrl startFolder();
    // The file's bytes, read on a worker thread; a failure gives its text.
    static QCoro::Task<PhotoPick> readFile(QString path);

private:
    QCoro::Task<PhotoPick> pickFile();
    static QCoro::Task<PhotoPick> takePhoto();

    WindowLookup window_;
};

} // namespace lunaroo
