// The bound on every way out. Once the app starts to close, a thread of its own ends the process
// if the close has not finished in time: a toolkit thread or a device's client that never lets
// go must not leave a windowless process holding the single-instance lock. The family's data is
// written before any step that can hang, so the forced end loses nothing.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lunaroo {

class ExitWatchdog {
public:
    explicit ExitWatchdog(std::chrono::milliseconds bound);
    // The close finished: the countdown stops.
    ~ExitWatchdog();
    ExitWatchdog(const ExitWatchdog&) = delete;
    ExitWatchdog& operator=(const ExitWatchdog&) = delete;

    // Starts the countdown (only the first call counts); at its end the process ends with
    // `exitCode`, the code the close would have given.
    void arm(int exitCode);

    static constexpr std::chrono::milliseconds defaultBound{1000};

private:
    std::chrono::milliseconds bound_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread countdown_;
};

} // namespace lunaroo
