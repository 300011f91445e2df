// A photo with rounded corners, drawn with a clip path so that it looks the same on the OpenGL
// and the software renderer. The photo comes from a file (`source`) or from encoded bytes
// (`bytes`, decoded on a worker thread while the previous photo stays up). What cannot be
// decoded leaves no photo and `ready` false.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace lunaroo {

class RoundedPhoto : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QByteArray bytes READ bytes WRITE setBytes NOTIFY bytesChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit RoundedPhoto(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    QByteArray bytes() const { return bytes_; }
    void setBytes(const QByteArray& bytes);
    double radius() const { return radius_; }
    void setRadius(double radius);
    bool ready() const { return !image_.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void bytesChanged();
    // A decode of `bytes` has finished (with a photo or without).
    void decoded();
    void radiusChanged();
    void readyChanged();

private:
    void show(QImage image);

    QUrl source_;
    QByteArray bytes_;
    // Only the newest decode may show its photo.
    quint64 generation_ = 0;
    double radius_ = 0;
    QImage image_;
};

} // namespace lunaroo
