#include "SparkleField.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace lunaroo {

const QList<QRgb>& Sparkle::colours()
{
    static const QList<QRgb> colours{0xFFFFD447, 0xFFEE4F78, 0xFF4FC3E6, 0xFFB39DDB};
    return colours;
}

void Sparkles::emitAt(QList<Sparkle>& sparkles, int n, QPointF at, const Uniform& u)
{
    for (int i = 0; i < n && sparkles.size() < Sparkle::cap; ++i) {
        Sparkle s;
        s.origin = at + QPointF(16 * u() - 8, 16 * u() - 8);
        s.velocity = QPointF(40 * u() - 20, -50 * u() - 10);
        s.size = 3 + 5 * u();
        s.colour = std::min(3, static_cast<int>(4 * u()));
        sparkles.append(s);
    }
}

void Sparkles::advance(QList<Sparkle>& sparkles, double dt)
{
    for (Sparkle& s : sparkles)
        s.age += dt;
    sparkles.removeIf([](const Sparkle& s) { return s.age >= Sparkle::life; });
}

SparkleSprite::SparkleSprite(QColor colour, QQuickItem* parent)
    : QQuickPaintedItem(parent), colour_(colour)
{
    setAntialiasing(true);
    const double box = 3 * baseSize + 2;
    setSize(QSizeF(box, box));
    setTransformOrigin(Center);
}

void SparkleSprite::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    QColor colour = colour_;
    colour.setAlphaF(0.9f);
    painter->setBrush(colour);
    const QPointF c(width() / 2, height() / 2);
    const double s = baseSize;
    // A twinkle cross: a dot with a thin horizontal and vertical bar through it.
    QPainterPath cross;
    cross.setFillRule(Qt::WindingFill);
    cross.addEllipse(c, 0.5 * s, 0.5 * s);
    cross.addRect(QRectF(c.x() - 1.5 * s, c.y() - 0.3 * s, 3 * s, 0.6 * s));
    cross.addRect(QRectF(c.x() - 0.3 * s, c.y() - 1.5 * s, 0.6 * s, 3 * s));
    painter->drawPath(cross);
}

SparkleField::SparkleField(QQuickItem* parent)
    : QQuickItem(parent), clock_([this](double dt) { tick(dt); })
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void SparkleField::emitAt(int n, QPointF at)
{
    if (!isEnabled() || !isVisible())
        return;
    clock_.wake();
    auto* random = QRandomGenerator::global();
    Sparkles::emitAt(sparkles_, n, at, [random] { return random->generateDouble(); });
    layout();
    Q_EMIT aliveChanged();
}

void SparkleField::trailTo(QPointF at)
{
    if (trailAt_ == at)
        return;
    trailAt_ = at;
    emitAt(1, at);
}

void SparkleField::tick(double dt)
{
    Sparkles::advance(sparkles_, dt);
    if (sparkles_.isEmpty())
        clock_.stop();
    layout();
    Q_EMIT aliveChanged();
}

void SparkleField::layout()
{
    std::array<int, 4> used{};
    for (const Sparkle& s : std::as_const(sparkles_)) {
        auto& pool = pools_[static_cast<std::size_t>(s.colour)];
        int& at = used[static_cast<std::size_t>(s.colour)];
        if (at == pool.size())
            pool.append(new SparkleSprite(QColor::fromRgba(Sparkle::colours()[s.colour]), this));
        SparkleSprite* sprite = pool[at++];
        const double k = s.progress();
        const QPointF p = s.position();
        sprite->setPosition(QPointF(p.x() - sprite->width() / 2, p.y() - sprite->height() / 2));
        sprite->setScale(s.size * (1 - 0.6 * k) / SparkleSprite::baseSize);
        sprite->setOpacity(1 - k);
        sprite->setVisible(true);
    }
    for (std::size_t c = 0; c < pools_.size(); ++c) {
        for (qsizetype i = used[c]; i < pools_[c].size(); ++i)
            pools_[c][i]->setVisible(false);
    }
}

} // namespace lunaroo
