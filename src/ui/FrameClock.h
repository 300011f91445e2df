// A per-frame callback on Qt's animation timer (which the window drives once per frame); it
// runs only while started, so an idle layer costs nothing.
#pragma once

#include <QAbstractAnimation>
#include <functional>

namespace lunaroo {

class FrameClock : public QAbstractAnimation {
public:
    // Called with the time since the previous frame, in whole milliseconds, as seconds.
    using Tick = std::function<void(double dt)>;

    explicit FrameClock(Tick tick, QObject* parent = nullptr);

    int duration() const override { return -1; }
    bool running() const { return state() == QAbstractAnimation::Running; }
    // Starts the clock if idle.
    void wake();

protected:
    void updateCurrentTime(int currentTime) override;
    void updateState(State newState, State oldState) override;

private:
    Tick tick_;
    int last_ = 0;
};

} // namespace lunaroo
