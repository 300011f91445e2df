// A clock for slow motion: it ticks on a plain timer at a capped rate instead of on every
// display frame, so a screen where only slow things drift is redrawn that often and the scene
// graph rests between ticks (a running animation would keep it drawing at the full rate).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace lunaroo {

class PacedClock : public QObject {
public:
    // Called with the time since the previous tick (or since the wake), in seconds.
    using Tick = std::function<void(double dt)>;

    PacedClock(int ticksPerSecond, Tick tick, QObject* parent = nullptr);

    bool running() const { return timer_.isActive(); }
    // Starts the clock if idle.
    void wake();
    void stop() { timer_.stop(); }

private:
    void fire();

    Tick tick_;
    QTimer timer_;
    QElapsedTimer since_;
};

} // namespace lunaroo
