#include "BurstController.h"

namespace lunaroo {

BurstController::BurstController(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { setPlaying(false); });
}

void BurstController::setDuration(int ms)
{
    if (ms == duration_)
        return;
    duration_ = ms;
    Q_EMIT durationChanged();
}

void BurstController::play()
{
    timer_.start(duration_);
    if (playing_)
        Q_EMIT playingChanged(); // a new burst while one plays still launches
    else
        setPlaying(true);
}

void BurstController::stop()
{
    timer_.stop();
    setPlaying(false);
}

void BurstController::setPlaying(bool playing)
{
    if (playing == playing_)
        return;
    playing_ = playing;
    Q_EMIT playingChanged();
}

} // namespace lunaroo
