// A photo with rounded corners, drawn with a clip path so that it looks the same on the OpenGL
// and the software renderer. A source that cannot be decoded leaves the previous photo, or
// none, and `ready` false.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace lunaroo {

class RoundedPhoto : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit RoundedPhoto(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    double radius() const { return radius_; }
    void setRadius(double radius);
    bool ready() const { return !image_.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void readyChanged();

private:
    QUrl source_;
    double radius_ = 0;
    QImage image_;
};

} // namespace lunaroo
