#include "SessionGuardState.h"

namespace lunaroo {

SessionGuardState::SessionGuardState(QObject* parent) : QObject(parent) {}

void SessionGuardState::setTimer(SessionTimer* timer)
{
    if (timer == timer_)
        return;
    disconnect(watch_);
    timer_ = timer;
    if (timer_)
        watch_ = connect(timer_, &SessionTimer::changed, this, &SessionGuardState::recheck);
    Q_EMIT timerChanged();
    recheck();
}

void SessionGuardState::setPath(const QString& path)
{
    if (path == path_)
        return;
    const bool before[] = {sleepingCat(), goodNight()};
    path_ = path;
    Q_EMIT pathChanged();
    if (before[0] != sleepingCat() || before[1] != goodNight())
        Q_EMIT coverChanged();
}

void SessionGuardState::recheck()
{
    const bool over = timer_ && timer_->isOver();
    const bool parentsOpen = timer_ && timer_->parentsOpen();
    if (over == over_ && parentsOpen == parentsOpen_)
        return;
    const bool overChanged = over != over_;
    const bool before = goodNight();
    over_ = over;
    parentsOpen_ = parentsOpen;
    if (overChanged || before != goodNight())
        Q_EMIT coverChanged();
}

} // namespace lunaroo
