// The repeated pattern on a card back ("dots", "stripes", "checks", "hearts"; anything else
// draws nothing), in the card's colour lightened towards white.
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>

namespace lunaroo {

class CardBackPatternPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The card's corner radius: the item fills the rounded card and patterns inside it.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit CardBackPatternPainter(QQuickItem* parent = nullptr);

    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double radius() const { return radius_; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

    // The card colour 28% of the way to white.
    static QColor inkFor(const QColor& card);
    // Centres of the dots / hearts on a card of the given size.
    static QList<QPointF> dotCentres(const QSizeF& size);
    static QList<QPointF> heartCentres(const QSizeF& size);
    // Checkerboard squares that are filled (the last row and column run past the edge).
    static QList<QRectF> checkSquares(const QSizeF& size);
    // The x where each stripe meets the bottom edge.
    static QList<double> stripeStarts(const QSizeF& size);
    static QPainterPath heart(QPointF centre, double size = 18);
    static void paintPattern(QPainter& painter, const QSizeF& size, const QString& pattern,
                             const QColor& card);

Q_SIGNALS:
    void patternChanged();
    void colorChanged();
    void radiusChanged();

private:
    QString pattern_;
    QColor color_ = QColor::fromRgba(0xFFEE4F78);
    double radius_ = 0;
};

} // namespace lunaroo
