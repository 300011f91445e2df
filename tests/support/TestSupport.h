// Helpers shared by the unit tests: temporary folders and preferences, fixtures, log capture.
#pragma once

#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace lunaroo {
class Preferences;
}

namespace lunaroo::test {

// A folder that lives as long as the test.
struct TempFolder {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
};

std::shared_ptr<Preferences> temporaryPreferences(const TempFolder& folder);

QString fixture(const QString& relative);
// A file or folder of the source tree, by its path from the top ("assets/content").
QString sourcePath(const QString& relative);
// Copies a fixture folder into dest so a test can change it.
void copyFolder(const QString& from, const QString& to);
void writeFile(const QString& path, const QByteArray& bytes);

// Collects the warning and debug lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    int count(const QString& containing) const;
};

namespace detail {
// Shared with the running task, which may outlive a wait that timed out.
template <typename T> struct AwaitState {
    QEventLoop* loop = nullptr;
    bool done = false;
    std::exception_ptr error;
    std::optional<T> result;
};
struct Nothing {};

template <typename T, typename Result>
QCoro::Task<> runCatching(QCoro::Task<T> task, std::shared_ptr<AwaitState<Result>> state)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await task;
        else
            state->result = co_await task;
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    if (state->loop)
        state->loop->quit();
}

// Runs a nested event loop until the task ends or the limit passes (then throws).
template <typename T, typename Result>
std::shared_ptr<AwaitState<Result>> runToEnd(QCoro::Task<T>&& task, std::chrono::milliseconds limit)
{
    auto state = std::make_shared<AwaitState<Result>>();
    auto runner = runCatching<T, Result>(std::move(task), state);
    if (!state->done) {
        QEventLoop loop;
        state->loop = &loop;
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec();
        state->loop = nullptr;
    }
    if (!state->done)
        throw std::runtime_error("the awaited task did not finish within " +
                                 std::to_string(limit.count()) + " ms");
    if (state->error)
        std::rethrow_exception(state->error);
    return state;
}
} // namespace detail

// Runs a nested event loop until the task ends; rethrows what the task threw. A task still
// running after `limit` fails the test instead of hanging it.
template <typename T>
T await(QCoro::Task<T>&& task, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    return std::move(*detail::runToEnd<T, T>(std::move(task), limit)->result);
}

inline void await(QCoro::Task<>&& task, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    detail::runToEnd<void, detail::Nothing>(std::move(task), limit);
}

} // namespace lunaroo::test
