#include "FrameClock.h"

namespace lunaroo {

FrameClock::FrameClock(Tick tick, QObject* parent)
    : QAbstractAnimation(parent), tick_(std::move(tick))
{}

void FrameClock::wake()
{
    if (!running())
        start();
}

void FrameClock::updateCurrentTime(int currentTime)
{
    const int dt = currentTime - last_;
    last_ = currentTime;
    if (dt > 0)
        tick_(dt / 1000.0);
}

void FrameClock::updateState(State newState, State)
{
    if (newState == Running)
        last_ = 0;
}

} // namespace lunaroo
