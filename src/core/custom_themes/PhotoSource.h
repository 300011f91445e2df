// The platform's photo picker as the theme editor uses it: one image from the photo library or
// the camera, handed back as the file's bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

namespace lunaroo {

enum class PhotoOrigin { library, camera };

// What one pick gave: the image's bytes, a cancel, or the text of what went wrong.
struct PhotoPick {
    enum class Outcome { picked, cancelled, failed };

    Outcome outcome = Outcome::cancelled;
    QByteArray bytes;
    QString error;

    static PhotoPick picked(QByteArray bytes) { return {Outcome::picked, std::move(bytes), {}}; }
    static PhotoPick cancelled() { return {}; }
    static PhotoPick failed(QString error) { return {Outcome::failed, {}, std::move(error)}; }

    bool operator==(const PhotoPick&) const = default;
};

class PhotoSource {
public:
    virtual ~PhotoSource() = default;

    // Never throws: a missing camera, a refusal or a read error comes back as `failed` with a
    // text the grown-up can read.
    virtual QCoro::Task<PhotoPick> pick(PhotoOrigin origin) = 0;
};

} // namespace lunaroo
