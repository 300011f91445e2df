// Awaits a task for at most a given time. Platform engines sometimes never report the end of
// their work (an utterance on a machine without a sound card), and no caller may hang on that.
#pragma once

#include <QObject>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <variant>

namespace lunaroo {

namespace detail {

class Completion : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void done();
};

// Tells the bounded waits still running that the app is closing (see BoundedWaitsClosed).
class Closing : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void closed();
};

Closing& closing();
bool waitsClosed();

template <typename T> using BoundedValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T> struct BoundedState {
    Completion completion;
    bool finished = false;
    std::optional<BoundedValue<T>> value;
    std::exception_ptr error;
};

// Runs on after a timeout; the shared state keeps what it writes to alive.
template <typename T>
QCoro::Task<> runBounded(QCoro::Task<T> task, std::shared_ptr<BoundedState<T>> state)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            state->value.emplace();
        } else {
            state->value.emplace(co_await task);
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->finished = true;
    Q_EMIT state->completion.done();
}

} // namespace detail

// While one lives, every bounded wait, running or new, ends at once as if its time ran out. The
// exit sets one up before the services go: a task asleep on a slow speech server then unwinds
// while they are still there, instead of waking later into freed ones.
class BoundedWaitsClosed {
public:
    BoundedWaitsClosed();
    ~BoundedWaitsClosed();
    BoundedWaitsClosed(const BoundedWaitsClosed&) = delete;
    BoundedWaitsClosed& operator=(const BoundedWaitsClosed&) = delete;
};

// Yields the task's value (std::monostate for a void task) if it finished within `bound`, none
// if the time ran out first; rethrows what the task threw. After a timeout the task runs on and
// its outcome is dropped.
template <typename T>
QCoro::Task<std::optional<detail::BoundedValue<T>>> within(QCoro::Task<T> task,
                                                           std::chrono::milliseconds bound)
{
    auto state = std::make_shared<detail::BoundedState<T>>();
    detail::runBounded<T>(std::move(task), state);
    if (!state->finished && !detail::waitsClosed()) {
        const auto closing = QObject::connect(&detail::closing(), &detail::Closing::closed,
                                              &state->completion, &detail::Completion::done);
        co_await qCoro(&state->completion, &detail::Completion::done, bound);
        QObject::disconnect(closing);
    }
    if (!state->finished)
        co_return std::nullopt;
    if (state->error)
        std::rethrow_exception(state->error);
    co_return std::move(state->value);
}

} // namespace lunaroo
