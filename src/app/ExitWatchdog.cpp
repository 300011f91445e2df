/*
 * Runs a countdown on its own thread and ends the process with _exit, skipping destructors and
 * exit handlers, unless the watchdog is destroyed first.
 */
#include "ExitWatchdog.h"

#include <QByteArray>
#include <unistd.h>

namespace lunaroo {

ExitWatchdog::ExitWatchdog(std::chrono::milliseconds bound) : bound_(bound) {}

ExitWatchdog::~ExitWatchdog()
{
    {
        // Released before the join, since the countdown needs this mutex to wake and return.
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_all();
    if (countdown_.joinable())
        countdown_.join();
}

void ExitWatchdog::arm(int exitCode)
{
    const std::lock_guard lock(mutex_);
    if (countdown_.joinable() || done_)
        return;
    // Written now: at the end another thread may hold any lock, the allocator's too.
    const QByteArray line = "Uscita: chiusura non finita entro " +
                            QByteArray::number(qint64(bound_.count())) +
                            " ms, il processo termina\n";
    countdown_ = std::thread([this, exitCode, line] {
        std::unique_lock lock(mutex_);
        // Testing done_ ignores spurious wake-ups and catches a close that finished before the
        // wait began.
        if (finished_.wait_for(lock, bound_, [this] { return done_; }))
            return;
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.constData(), line.size());
        ::_exit(exitCode);
    });
}

} // namespace lunaroo
