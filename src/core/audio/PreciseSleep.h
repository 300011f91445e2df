// A wait that keeps its length: QCoro::sleepFor uses a coarse timer, which may fire up to 5%
// early, too loose for the spacing of a jingle or the pause between two languages.
#pragma once

#include <QTimer>
#include <chrono>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

namespace lunaroo {

inline QCoro::Task<> sleepPrecisely(std::chrono::milliseconds duration)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer; // not qCoro(&timer, &QTimer::timeout): its private-signal tag trips UBSan
}

} // namespace lunaroo
