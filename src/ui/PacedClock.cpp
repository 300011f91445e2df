#include "PacedClock.h"

namespace lunaroo {

PacedClock::PacedClock(int ticksPerSecond, Tick tick, QObject* parent)
    : QObject(parent), tick_(std::move(tick))
{
    timer_.setInterval(1000 / std::max(1, ticksPerSecond));
    connect(&timer_, &QTimer::timeout, this, &PacedClock::fire);
}

void PacedClock::wake()
{
    if (running())
        return;
    since_.start();
    timer_.start();
}

void PacedClock::fire()
{
    // Measured, not assumed: a late tick moves things as far as the time that really passed.
    const double dt = static_cast<double>(since_.restart()) / 1000.0;
    if (dt > 0)
        tick_(dt);
}

} // namespace lunaroo
