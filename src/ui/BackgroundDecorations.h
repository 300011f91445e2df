// Slow butterflies, bubbles, stars, petals or snowflakes drifting over a page background on a
// 20-second cycle. Each decoration is a small child item that is moved, not repainted, so a
// frame costs a few transforms on both the OpenGL and the software renderer; they move 30 times
// a second, which looks the same for so slow a drift and lets an idle screen redraw that often.
#pragma once

#include "Backgrounds.h"

#include <QList>
#include <QQuickItem>
#include <QQuickPaintedItem>

namespace lunaroo {

class PacedClock;

struct DecorationParticle {
    double x = 0;     // fraction of the width
    double phase = 0; // 0..1
    double speed = 1; // 0.35..1.25
    double size = 1;  // 0.6..1.5
    double sway = 0;  // -1..1
};

// Where one decoration is at one moment, in pixels.
struct DecorationPose {
    double x = 0, y = 0;
    double opacity = 0;
    double radius = 0;
    double flap = 1;  // butterflies: wing height factor
    double angle = 0; // petals: turn in radians
};

class DecorationSprite : public QQuickPaintedItem {
    Q_OBJECT
public:
    DecorationSprite(DecorationStyle style, QColor colour, double radius, QQuickItem* parent);
    void setFlap(double flap);
    void paint(QPainter* painter) override;
    static double boxFor(double radius) { return 2 * (1.5 * radius + 2); }

private:
    DecorationStyle style_;
    QColor colour_;
    double radius_;
    double flap_ = 1;
};

class BackgroundDecorations : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    // Position in the 20-second cycle, 0..1.
    Q_PROPERTY(double cycle READ cycle WRITE setCycle NOTIFY cycleChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int visibleDecorations READ visibleDecorations NOTIFY cycleChanged)

public:
    static constexpr double cycleSeconds = 20;
    static constexpr int updatesPerSecond = 30;

    explicit BackgroundDecorations(QQuickItem* parent = nullptr);
    ~BackgroundDecorations() override;

    QString background() const { return background_; }
    void setBackground(const QString& id);
    bool animate() const { return animate_; }
    void setAnimate(bool animate);
    int count() const { return count_; }
    void setCount(int count);
    double cycle() const { return cycle_; }
    void setCycle(double cycle);
    bool running() const;
    int visibleDecorations() const;

    // The fixed arrangement of a background: its generator is seeded with index × 97 + 13.
    static QList<DecorationParticle> particlesFor(int backgroundIndex, int count);
    static DecorationPose poseOf(const DecorationParticle& particle, DecorationStyle style,
                                 double t, double width, double height);
    static QColor colourFor(DecorationStyle style, const QString& backgroundId);

Q_SIGNALS:
    void backgroundChanged();
    void animateChanged();
    void countChanged();
    void cycleChanged();
    void runningChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void rebuild();
    void layout();
    void updateClock();

    QString background_ = QStringLiteral("meadow");
    bool animate_ = true;
    int count_ = 14;
    double cycle_ = 0;
    QList<DecorationParticle> particles_;
    QList<DecorationSprite*> sprites_;
    PacedClock* clock_;
};

} // namespace lunaroo
