#include "SceneBackground.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <random>

namespace lunaroo {

namespace {
struct Palette {
    QRgb dark, light, skyTop, skyBottom;
};

Palette paletteOf(SceneKind kind)
{
    switch (kind) {
    case SceneKind::sea:
        return {0xFF2E9BC0, 0xFF4FC3E6, 0xFFCDEBFF, 0xFF9FDDF3};
    case SceneKind::sky:
        return {0xFFE8B975, 0xFFFFD9A0, 0xFFBFD9FF, 0xFFFFE9B8};
    case SceneKind::home:
        return {0xFFB9824C, 0xFFD9A066, 0xFFFFF0D8, 0xFFFFE2C2};
    case SceneKind::meadow:
        break;
    }
    return {0xFF69B259, 0xFFB5E07A, 0xFFCDEBFF, 0xFFEAF7D6};
}

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor colour = QColor::fromRgba(rgb);
    colour.setAlphaF(float(alpha));
    return colour;
}

constexpr int kGrassStrokes = 26;
constexpr quint64 kGrassSeed = 7;
} // namespace

SceneBackground::SceneBackground(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SceneBackground::setKind(int kind)
{
    const auto value = static_cast<SceneKind>(std::clamp(kind, 0, 3));
    if (value == kind_)
        return;
    kind_ = value;
    Q_EMIT kindChanged();
    update();
}

void SceneBackground::paint(QPainter* painter)
{
    paintScene(*painter, size(), kind_, clock_ ? clock_() : QTime::currentTime());
}

QColor SceneBackground::celestialColour(QTime time)
{
    const bool night = time.hour() >= 20 || time.hour() < 6;
    return QColor::fromRgba(night ? 0xFFFFF3C4 : 0xFFFFD447);
}

void SceneBackground::paintScene(QPainter& painter, QSizeF size, SceneKind kind, QTime time)
{
    const double w = size.width();
    const double h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const Palette palette = paletteOf(kind);
    const double horizon = 0.62 * h;
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor::fromRgba(palette.skyTop));
    sky.setColorAt(1, QColor::fromRgba(palette.skyBottom));
    painter.fillRect(QRectF(0, 0, w, horizon), sky);

    const double radius = 0.07 * std::min(w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(celestialColour(time));
    painter.drawEllipse(QPointF(0.82 * w, 0.28 * horizon), radius, radius);

    QPainterPath hills(QPointF(0, horizon));
    hills.quadTo(QPointF(0.2 * w, horizon - 0.12 * h), QPointF(0.45 * w, horizon));
    hills.quadTo(QPointF(0.7 * w, horizon - 0.16 * h), QPointF(w, horizon));
    hills.closeSubpath();
    painter.setBrush(withAlpha(palette.dark, 0.55));
    painter.drawPath(hills);

    painter.fillRect(QRectF(0, horizon, w, h - horizon), QColor::fromRgba(palette.light));

    // The same strokes on every paint.
    std::mt19937_64 engine(kGrassSeed);
    const auto uniform = [&engine] { return double(engine() >> 11) * 0x1.0p-53; };
    QPen grass(withAlpha(palette.dark, 0.45), 3, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(grass);
    for (int i = 0; i < kGrassStrokes; ++i) {
        const double x = uniform() * w;
        const double y = horizon + uniform() * (h - horizon);
        painter.drawLine(QPointF(x, y), QPointF(x + 4, y - 10));
    }
}

} // namespace lunaroo
