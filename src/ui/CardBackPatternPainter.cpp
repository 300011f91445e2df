#include "CardBackPatternPainter.h"

#include <QPainter>

namespace lunaroo {

CardBackPatternPainter::CardBackPatternPainter(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void CardBackPatternPainter::setPattern(const QString& pattern)
{
    if (pattern == pattern_)
        return;
    pattern_ = pattern;
    update();
    Q_EMIT patternChanged();
}

void CardBackPatternPainter::setColor(const QColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

void CardBackPatternPainter::setRadius(double radius)
{
    if (radius == radius_)
        return;
    radius_ = radius;
    update();
    Q_EMIT radiusChanged();
}

void CardBackPatternPainter::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(boundingRect(), radius_, radius_);
    painter->setClipPath(card);
    painter->fillPath(card, color_);
    paintPattern(*painter, size(), pattern_, color_);
}

QColor CardBackPatternPainter::inkFor(const QColor& card)
{
    const auto towardsWhite = [](int channel) {
        return static_cast<int>(std::lround(channel + (255 - channel) * 0.28));
    };
    return QColor(towardsWhite(card.red()), towardsWhite(card.green()), towardsWhite(card.blue()));
}

QList<QPointF> CardBackPatternPainter::dotCentres(const QSizeF& size)
{
    QList<QPointF> centres;
    for (double y = 13; y < size.height(); y += 26) {
        for (double x = 13; x < size.width(); x += 26)
            centres.append({x, y});
    }
    return centres;
}

QList<QPointF> CardBackPatternPainter::heartCentres(const QSizeF& size)
{
    QList<QPointF> centres;
    for (double y = 17; y < size.height() + 34; y += 34) {
        for (double x = 17; x < size.width() + 34; x += 34)
            centres.append({x, y});
    }
    return centres;
}

QList<QRectF> CardBackPatternPainter::checkSquares(const QSizeF& size)
{
    QList<QRectF> squares;
    for (int r = 0; 24 * r < size.height(); ++r) {
        for (int c = 0; 24 * c < size.width(); ++c) {
            if ((r + c) % 2 == 0)
                squares.append(QRectF(24 * c, 24 * r, 24, 24));
        }
    }
    return squares;
}

QList<double> CardBackPatternPainter::stripeStarts(const QSizeF& size)
{
    QList<double> starts;
    for (double a = -size.height(); a < size.width(); a += 28)
        starts.append(a);
    return starts;
}

QPainterPath CardBackPatternPainter::heart(QPointF c, double s)
{
    QPainterPath path(QPointF(c.x(), c.y() + 0.35 * s));
    path.cubicTo(c.x() - 0.7 * s, c.y() - 0.2 * s, c.x() - 0.175 * s, c.y() - 0.6 * s, c.x(),
                 c.y() - 0.175 * s);
    path.cubicTo(c.x() + 0.175 * s, c.y() - 0.6 * s, c.x() + 0.7 * s, c.y() - 0.2 * s, c.x(),
                 c.y() + 0.35 * s);
    path.closeSubpath();
    return path;
}

void CardBackPatternPainter::paintPattern(QPainter& painter, const QSizeF& size,
                                          const QString& pattern, const QColor& card)
{
    const QColor ink = inkFor(card);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    if (pattern == QLatin1String("dots")) {
        for (const QPointF& c : dotCentres(size))
            painter.drawEllipse(c, 5, 5);
    } else if (pattern == QLatin1String("stripes")) {
        painter.setPen(QPen(ink, 10));
        const double h = size.height();
        for (double a : stripeStarts(size))
            painter.drawLine(QPointF(a, h), QPointF(a + h, 0));
    } else if (pattern == QLatin1String("checks")) {
        for (const QRectF& square : checkSquares(size))
            painter.fillRect(square, ink);
    } else if (pattern == QLatin1String("hearts")) {
        for (const QPointF& c : heartCentres(size))
            painter.drawPath(heart(c));
    }
    painter.restore();
}

} // namespace lunaroo
