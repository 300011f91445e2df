#include "BackgroundDecorations.h"

#include "customization/KidBackground.h"

#include "PacedClock.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <random>

namespace lunaroo {

namespace {

constexpr double pi = std::numbers::pi;

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QColor blend(QRgb from, QRgb to, double share)
{
    const auto mix = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)),
                  mix(qBlue(from), qBlue(to)));
}

// Baked into the sprite: the share of the pose's opacity each style paints with.
double paintAlphaOf(DecorationStyle style)
{
    switch (style) {
    case DecorationStyle::petals:
        return 0.8;
    default:
        return 1;
    }
}

} // namespace

DecorationSprite::DecorationSprite(DecorationStyle style, QColor colour, double radius,
                                   QQuickItem* parent)
    : QQuickPaintedItem(parent), style_(style), colour_(colour), radius_(radius)
{
    setAntialiasing(true);
    const double box = boxFor(radius);
    setSize(QSizeF(box, box));
    setTransformOrigin(Center);
}

void DecorationSprite::setFlap(double flap)
{
    // Quantised so that a butterfly repaints its small texture only when the wings visibly move.
    const double step = std::round(flap * 24) / 24;
    if (step == flap_)
        return;
    flap_ = step;
    update();
}

void DecorationSprite::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QPointF c(width() / 2, height() / 2);
    const double r = radius_;
    switch (style_) {
    case DecorationStyle::butterflies: {
        painter->setBrush(colour_);
        const double w = 1.6 * r;
        const double h = 1.2 * r * flap_;
        painter->drawEllipse(QPointF(c.x() - 0.6 * r, c.y()), w / 2, h / 2);
        painter->drawEllipse(QPointF(c.x() + 0.6 * r, c.y()), w / 2, h / 2);
        break;
    }
    case DecorationStyle::bubbles:
        painter->setBrush(withAlpha(Qt::white, 0.7));
        painter->drawEllipse(c, r, r);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(withAlpha(Qt::white, 0.8), 1.5));
        painter->drawEllipse(c, r, r);
        break;
    case DecorationStyle::stars: {
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            const double radius = k % 2 == 0 ? r : 0.45 * r;
            const double angle = k * pi / 5 - pi / 2;
            const QPointF p(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
            k == 0 ? star.moveTo(p) : star.lineTo(p);
        }
        star.closeSubpath();
        painter->setBrush(colour_);
        painter->drawPath(star);
        break;
    }
    case DecorationStyle::petals:
        painter->setBrush(withAlpha(colour_, paintAlphaOf(style_)));
        painter->drawEllipse(c, r, r / 2);
        break;
    case DecorationStyle::snow:
        painter->setBrush(Qt::white);
        painter->drawEllipse(c, 0.7 * r, 0.7 * r);
        break;
    }
}

BackgroundDecorations::BackgroundDecorations(QQuickItem* parent)
    : QQuickItem(parent),
      clock_(new PacedClock(
          updatesPerSecond,
          [this](double dt) { setCycle(std::fmod(cycle_ + dt / cycleSeconds, 1.0)); }, this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    rebuild();
}

BackgroundDecorations::~BackgroundDecorations() = default;

void BackgroundDecorations::setBackground(const QString& id)
{
    if (id == background_)
        return;
    background_ = id;
    rebuild();
    Q_EMIT backgroundChanged();
}

void BackgroundDecorations::setAnimate(bool animate)
{
    if (animate == animate_)
        return;
    animate_ = animate;
    layout();
    updateClock();
    Q_EMIT animateChanged();
}

void BackgroundDecorations::setCount(int count)
{
    count = std::max(0, count);
    if (count == count_)
        return;
    count_ = count;
    rebuild();
    Q_EMIT countChanged();
}

void BackgroundDecorations::setCycle(double cycle)
{
    if (cycle == cycle_)
        return;
    cycle_ = cycle;
    layout();
    Q_EMIT cycleChanged();
}

bool BackgroundDecorations::running() const
{
    return clock_->running();
}

int BackgroundDecorations::visibleDecorations() const
{
    return static_cast<int>(std::count_if(sprites_.cbegin(), sprites_.cend(),
                                          [](const QQuickItem* s) { return s->isVisible(); }));
}

QList<DecorationParticle> BackgroundDecorations::particlesFor(int backgroundIndex, int count)
{
    std::mt19937 generator(static_cast<std::mt19937::result_type>(backgroundIndex * 97 + 13));
    const auto u = [&generator] { return generator() / 4294967296.0; };
    QList<DecorationParticle> particles;
    for (int i = 0; i < count; ++i) {
        DecorationParticle p;
        p.x = u();
        p.phase = u();
        p.speed = 0.35 + 0.9 * u();
        p.size = 0.6 + 0.9 * u();
        p.sway = 2 * u() - 1;
        particles.append(p);
    }
    return particles;
}

DecorationPose BackgroundDecorations::poseOf(const DecorationParticle& particle,
                                             DecorationStyle style, double t, double width,
                                             double height)
{
    DecorationPose pose;
    const double p = std::fmod(particle.speed * t + particle.phase, 1.0);
    pose.y = style == DecorationStyle::bubbles ? (1 - p) * height : p * height;
    pose.x = particle.x * width + 24 * particle.sway * std::sin(4 * pi * (particle.phase + p));
    pose.opacity = 0.55 * std::clamp(std::sin(pi * p), 0.0, 1.0);
    pose.radius = 6 * particle.size;
    pose.flap = 0.45 + 0.55 * std::abs(std::sin(18 * pi * p));
    pose.angle = 2 * pi * p * particle.sway;
    return pose;
}

QColor BackgroundDecorations::colourFor(DecorationStyle style, const QString& backgroundId)
{
    switch (style) {
    case DecorationStyle::butterflies:
        return blend(gradientOf(kidBackgroundFromName(backgroundId).value_or(KidBackground::meadow))
                         .constLast()
                         .rgba(),
                     0xFFFFD447, 0.5);
    case DecorationStyle::stars:
        return QColor::fromRgba(0xFFFFD447);
    case DecorationStyle::petals:
        return QColor::fromRgba(0xFFEE4F78);
    default:
        return Qt::white;
    }
}

void BackgroundDecorations::rebuild()
{
    qDeleteAll(sprites_);
    sprites_.clear();
    particles_ = particlesFor(kidBackgroundIndex(background_), count_);
    const DecorationStyle style = decorationFor(background_);
    const QColor colour = colourFor(style, background_);
    for (const auto& particle : std::as_const(particles_))
        sprites_.append(new DecorationSprite(style, colour, 6 * particle.size, this));
    layout();
}

void BackgroundDecorations::layout()
{
    const DecorationStyle style = decorationFor(background_);
    const bool shown = animate_ && width() > 0 && height() > 0;
    for (qsizetype i = 0; i < sprites_.size(); ++i) {
        DecorationSprite* sprite = sprites_[i];
        const DecorationPose pose = poseOf(particles_[i], style, cycle_, width(), height());
        sprite->setVisible(shown && pose.opacity > 0.005);
        if (!sprite->isVisible())
            continue;
        sprite->setPosition(QPointF(pose.x - sprite->width() / 2, pose.y - sprite->height() / 2));
        sprite->setOpacity(pose.opacity);
        if (style == DecorationStyle::butterflies)
            sprite->setFlap(pose.flap);
        if (style == DecorationStyle::petals)
            sprite->setRotation(pose.angle * 180 / pi);
    }
}

void BackgroundDecorations::updateClock()
{
    const bool wanted = animate_ && isVisible() && window() && width() > 0 && height() > 0;
    const bool was = clock_->running();
    if (wanted)
        clock_->wake();
    else
        clock_->stop();
    if (was != clock_->running())
        Q_EMIT runningChanged();
}

void BackgroundDecorations::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layout();
    updateClock();
}

void BackgroundDecorations::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        updateClock();
}

} // namespace lunaroo
