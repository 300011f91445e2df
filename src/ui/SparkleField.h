// Small twinkles that follow the pointer: 8 where a press lands, 1 per move, at most 61 alive,
// each fading out in 0.7 s. Sparkles are pooled child items that are moved, scaled and faded,
// never repainted, so a frame stays cheap on the software renderer.
#pragma once

#include "FrameClock.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <array>
#include <functional>
#include <optional>

namespace lunaroo {

struct Sparkle {
    QPointF origin;
    QPointF velocity; // pixels per second
    double size = 4;
    int colour = 0; // 0..3
    double age = 0;

    static constexpr double life = 0.7;
    static constexpr int cap = 61;
    static const QList<QRgb>& colours();
    // Position, scale (of size) and opacity at the current age.
    QPointF position() const { return origin + velocity * age; }
    double progress() const { return std::clamp(age / life, 0.0, 1.0); }
};

// The list logic, free of any window: emitting up to the cap and ageing.
namespace Sparkles {
using Uniform = std::function<double()>;
void emitAt(QList<Sparkle>& sparkles, int n, QPointF at, const Uniform& u);
void advance(QList<Sparkle>& sparkles, double dt);
} // namespace Sparkles

class SparkleSprite : public QQuickPaintedItem {
    Q_OBJECT
public:
    // Drawn once at the largest size; smaller and older sparkles are this texture scaled.
    static constexpr double baseSize = 8;
    SparkleSprite(QColor colour, QQuickItem* parent);
    void paint(QPainter* painter) override;

private:
    QColor colour_;
};

class SparkleField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int alive READ alive NOTIFY aliveChanged)
    Q_PROPERTY(bool running READ running NOTIFY aliveChanged)

public:
    explicit SparkleField(QQuickItem* parent = nullptr);

    int alive() const { return static_cast<int>(sparkles_.size()); }
    bool running() const { return clock_.running(); }

    Q_INVOKABLE void emitAt(int n, QPointF at);
    // One sparkle where the pointer moved to; none when it is where it was: Qt Quick repeats
    // the hover of a resting pointer on every frame in which something moved, and a sparkle
    // for each would keep the window drawing at full rate for ever.
    Q_INVOKABLE void trailTo(QPointF at);

Q_SIGNALS:
    void aliveChanged();

private:
    void tick(double dt);
    void layout();

    QList<Sparkle> sparkles_;
    std::optional<QPointF> trailAt_;
    std::array<QList<SparkleSprite*>, 4> pools_; // per colour, reused
    FrameClock clock_;
};

} // namespace lunaroo
