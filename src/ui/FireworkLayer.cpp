#include "FireworkLayer.h"

#include <QHash>
#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>
#include <cmath>
#include <numbers>

namespace lunaroo {

namespace {

constexpr double pi = std::numbers::pi;

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor colour = QColor::fromRgba(rgb);
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

// A spark's glow, core and white centre drawn once per colour; each spark is this image scaled
// and faded, several times cheaper than three antialiased circles.
const QImage& sparkSprite(QRgb colour)
{
    static QHash<QRgb, QImage> sprites;
    auto found = sprites.find(colour);
    if (found != sprites.end())
        return *found;
    constexpr int side = 44;
    constexpr double m = side / 4.4;
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF c(side / 2.0, side / 2.0);
    painter.setBrush(withAlpha(colour, 0.3));
    painter.drawEllipse(c, 2.2 * m, 2.2 * m);
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawEllipse(c, m, m);
    painter.setBrush(withAlpha(0xFFFFFFFF, 0.5));
    painter.drawEllipse(c, 0.4 * m, 0.4 * m);
    painter.end();
    return *sprites.insert(colour, sprite);
}

QPointF scaled(QPointF fraction, QSizeF area)
{
    return {fraction.x() * area.width(), fraction.y() * area.height()};
}

} // namespace

const QList<QRgb>& Firework::colours()
{
    static const QList<QRgb> colours{0xFFFFD447, 0xFFEE4F78, 0xFF4FC3E6, 0xFFB39DDB, 0xFFFF9F43};
    return colours;
}

Firework Firework::random(double delay, const Uniform& u)
{
    const auto below = [&u](int n) { return std::min(n - 1, static_cast<int>(n * u())); };
    Firework f;
    f.delay = delay;
    f.colour = below(5);
    const int second = (f.colour + 1) % 5;
    const double power = u();
    const int n = 30 + below(14);
    f.start = QPointF(0.15 + 0.7 * u(), 1.05);
    f.burst = QPointF(0.12 + 0.76 * u(), 0.16 + 0.34 * u());
    f.rise = 0.55 + 0.25 * u();
    for (int j = 0; j < n; ++j) {
        Spark s;
        s.angle = 2 * pi * j / n + 0.2 * u();
        s.speed = (0.7 + 0.5 * u()) * (0.9 + 0.4 * power);
        s.size = 0.75 + 0.7 * u();
        s.twinklePhase = 2 * pi * u();
        s.colour = u() < 0.5 ? second : f.colour;
        f.sparks.append(s);
    }
    return f;
}

QPointF Firework::risePoint(double q) const
{
    const double eased = 1 - (1 - q) * (1 - q);
    return start + (burst - start) * eased;
}

QPointF Firework::sparkOffset(const Spark& spark, double s, double reach, double height)
{
    if (s <= 0)
        return {};
    const double travel = reach * spark.speed * (1 - std::exp(-2.6 * s));
    return QPointF(std::cos(spark.angle) * travel,
                   std::sin(spark.angle) * travel + 0.18 * height * s * s);
}

bool Fireworks::launch(QList<Firework>& fireworks, int count, const Firework::Uniform& u)
{
    if (fireworks.size() >= Firework::aliveCap)
        return false;
    for (int i = 0; i < count; ++i)
        fireworks.append(Firework::random(0.28 * i + 0.12 * u(), u));
    return true;
}

void Fireworks::advance(QList<Firework>& fireworks, double dt)
{
    for (Firework& f : fireworks)
        f.age += dt;
    fireworks.removeIf([](const Firework& f) { return f.over(); });
}

FireworkLayer::FireworkLayer(QQuickItem* parent)
    : QQuickPaintedItem(parent), clock_([this](double dt) { tick(dt); })
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

bool FireworkLayer::launch(int count)
{
    if (!isEnabled() || !window())
        return false;
    auto* random = QRandomGenerator::global();
    if (!Fireworks::launch(fireworks_, count, [random] { return random->generateDouble(); }))
        return false;
    clock_.wake();
    Q_EMIT aliveChanged();
    return true;
}

void FireworkLayer::tick(double dt)
{
    const auto before = fireworks_.size();
    Fireworks::advance(fireworks_, dt);
    if (fireworks_.isEmpty())
        clock_.stop();
    update();
    if (before != fireworks_.size())
        Q_EMIT aliveChanged();
}

void FireworkLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Sparks and glows are soft: painting at half resolution looks the same and costs a
    // quarter (about 3 ms instead of 10-15 ms a frame for ten bursting fireworks at 1280×800).
    const QSizeF half = newGeometry.size() / 2;
    setTextureSize(QSize(std::max(1, qCeil(half.width())), std::max(1, qCeil(half.height()))));
}

void FireworkLayer::paint(QPainter* painter)
{
    paintFireworks(*painter, fireworks_, size());
}

void FireworkLayer::paintFireworks(QPainter& painter, const QList<Firework>& fireworks, QSizeF area)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double shorter = std::min(area.width(), area.height());
    const double e = shorter / 130;
    const double reach = 0.28 * shorter;
    for (const Firework& f : fireworks) {
        const double sinceLaunch = f.age - f.delay;
        if (sinceLaunch < 0)
            continue;
        const QRgb colour = Firework::colours()[f.colour];
        const double tau = f.sinceBurst();
        painter.setPen(Qt::NoPen);
        if (tau < 0) {
            const double q = std::clamp(sinceLaunch / f.rise, 0.0, 1.0);
            for (int i = 1; i <= 6; ++i) {
                if (q - 0.05 * i <= 0)
                    break;
                painter.setBrush(withAlpha(colour, 0.5 - 0.07 * i));
                const double r = (2 - 0.25 * i) * e;
                painter.drawEllipse(scaled(f.risePoint(q - 0.05 * i), area), r, r);
            }
            const QPointF head = scaled(f.risePoint(q), area);
            painter.setBrush(QColor::fromRgba(colour));
            painter.drawEllipse(head, 2.8 * e, 2.8 * e);
            painter.setBrush(withAlpha(0xFFFFFFFF, 0.9));
            painter.drawEllipse(head, 1.2 * e, 1.2 * e);
            continue;
        }
        const QPointF burst = scaled(f.burst, area);
        const double progress = std::clamp(tau / Firework::burstSeconds, 0.0, 1.0);
        if (tau < 0.18) {
            const double flash = 1 - tau / 0.18;
            painter.setBrush(withAlpha(0xFFFFFFFF, 0.8 * flash));
            const double r = (6 + 26 * (1 - flash)) * e;
            painter.drawEllipse(burst, r, r);
        }
        const double fade = std::pow(1 - progress, 1.5);
        for (const Spark& s : f.sparks) {
            const double b =
                std::clamp((0.65 + 0.35 * std::sin(s.twinklePhase + 26 * tau)) * fade, 0.0, 1.0);
            if (b <= 0.02)
                continue;
            const QRgb sc = Firework::colours()[s.colour];
            const double m = s.size * e * (1 - 0.3 * progress);
            const QPointF head = burst + Firework::sparkOffset(s, tau, reach, area.height());
            const QPointF tail =
                burst + Firework::sparkOffset(s, std::max(tau - 0.09, 0.0), reach, area.height());
            painter.setPen(QPen(withAlpha(sc, 0.7 * b), 1.8 * m, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(tail, head);
            painter.setOpacity(b);
            painter.drawImage(QRectF(head.x() - 2.2 * m, head.y() - 2.2 * m, 4.4 * m, 4.4 * m),
                              sparkSprite(sc));
            painter.setOpacity(1);
        }
    }
}

} // namespace lunaroo
