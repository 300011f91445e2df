// Rockets that rise from below the bottom edge and burst into twinkling sparks. Painted only
// while fireworks are alive; the frame clock stops with the last one.
#pragma once

#include "FrameClock.h"

#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <functional>

namespace lunaroo {

struct Spark {
    double angle = 0; // radians
    double speed = 1;
    double size = 1;
    double twinklePhase = 0; // radians
    int colour = 0;
};

struct Firework {
    QPointF start; // fractions of width and height
    QPointF burst;
    double delay = 0; // seconds after launch before it rises
    double rise = 0.6;
    int colour = 0;
    QList<Spark> sparks;
    double age = 0; // seconds since launch

    static constexpr double burstSeconds = 1.5;
    static constexpr int aliveCap = 9;
    static const QList<QRgb>& colours();

    using Uniform = std::function<double()>;
    static Firework random(double delay, const Uniform& u);
    // Seconds since the burst (negative before it).
    double sinceBurst() const { return age - delay - rise; }
    bool over() const { return sinceBurst() > burstSeconds; }
    // Head of the rise at progress q (0..1), eased, in fractions.
    QPointF risePoint(double q) const;
    // A spark's offset from the burst point s seconds after it, in pixels, for reach R.
    static QPointF sparkOffset(const Spark& spark, double s, double reach, double height);
};

namespace Fireworks {
// Adds count fireworks unless 9 or more are alive; true when it launched.
bool launch(QList<Firework>& fireworks, int count, const Firework::Uniform& u);
void advance(QList<Firework>& fireworks, double dt);
} // namespace Fireworks

class FireworkLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int alive READ alive NOTIFY aliveChanged)
    Q_PROPERTY(bool running READ running NOTIFY aliveChanged)

public:
    explicit FireworkLayer(QQuickItem* parent = nullptr);

    int alive() const { return static_cast<int>(fireworks_.size()); }
    bool running() const { return clock_.running(); }
    Q_INVOKABLE bool launch(int count = 5);
    void paint(QPainter* painter) override;

    static void paintFireworks(QPainter& painter, const QList<Firework>& fireworks, QSizeF area);

Q_SIGNALS:
    void aliveChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void tick(double dt);

    QList<Firework> fireworks_;
    FrameClock clock_;
};

} // namespace lunaroo
