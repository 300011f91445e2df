// Helpers shared by the unit tests: temporary folders and preferences, fixtures, log capture.
#pragma once

#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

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
template <typename T>
QCoro::Task<> runCatching(QCoro::Task<T> task, QEventLoop* loop, bool* done,
                          std::exception_ptr* error, std::optional<T>* result)
{
    try {
        *result = co_await task;
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

inline QCoro::Task<> runCatching(QCoro::Task<> task, QEventLoop* loop, bool* done,
                                 std::exception_ptr* error)
{
    try {
        co_await task;
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}
} // namespace detail

// Runs a nested event loop until the task ends; rethrows what the task threw.
template <typename T> T await(QCoro::Task<T>&& task)
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    std::optional<T> result;
    auto runner = detail::runCatching(std::move(task), &loop, &done, &error, &result);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<>&& task)
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    auto runner = detail::runCatching(std::move(task), &loop, &done, &error);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}

} // namespace lunaroo::test
