#include "RoundedPhoto.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QtConcurrent>

namespace lunaroo {

RoundedPhoto::RoundedPhoto(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

namespace {
QImage decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}
} // namespace

void RoundedPhoto::show(QImage image)
{
    const bool wasReady = ready();
    image_ = std::move(image);
    update();
    if (wasReady != ready())
        Q_EMIT readyChanged();
}

void RoundedPhoto::setBytes(const QByteArray& bytes)
{
    if (bytes == bytes_)
        return;
    bytes_ = bytes;
    const quint64 generation = ++generation_;
    Q_EMIT bytesChanged();
    if (bytes.isEmpty()) {
        show(QImage());
        Q_EMIT decoded();
        return;
    }
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != generation_)
            return;
        QImage image = watcher->result();
        if (image.isNull())
            qWarning().noquote() << QStringLiteral("RoundedPhoto: foto non leggibile");
        show(std::move(image));
        Q_EMIT decoded();
    });
    watcher->setFuture(QtConcurrent::run(decode, bytes));
}

void RoundedPhoto::setSource(const QUrl& source)
{
    if (source == source_)
        return;
    source_ = source;
    ++generation_;
    const bool wasReady = ready();
    if (source.isEmpty()) {
        image_ = QImage();
    } else {
        const QString path = source.scheme() == QLatin1String("qrc")
                                 ? QLatin1Char(':') + source.path()
                                 : source.toLocalFile();
        QImageReader reader(path);
        reader.setAutoTransform(true);
        QImage decoded = reader.read();
        if (decoded.isNull()) {
            qWarning().noquote() << QStringLiteral("RoundedPhoto: foto non leggibile (%1)")
                                        .arg(reader.errorString());
            image_ = QImage();
        } else {
            image_ = std::move(decoded);
        }
    }
    update();
    Q_EMIT sourceChanged();
    if (wasReady != ready())
        Q_EMIT readyChanged();
}

void RoundedPhoto::setRadius(double radius)
{
    if (radius == radius_)
        return;
    radius_ = radius;
    update();
    Q_EMIT radiusChanged();
}

void RoundedPhoto::paint(QPainter* painter)
{
    if (image_.isNull())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(boundingRect(), radius_, radius_);
    painter->setClipPath(clip);
    // Fill the square, cropping the longer side.
    const QSizeF target = boundingRect().size();
    QSizeF source = image_.size();
    source.scale(target, Qt::KeepAspectRatioByExpanding);
    const double scale = source.width() / image_.width();
    const QRectF from((source.width() - target.width()) / 2 / scale,
                      (source.height() - target.height()) / 2 / scale, target.width() / scale,
                      target.height() / scale);
    painter->drawImage(boundingRect(), image_, from);
}

} // namespace lunaroo
