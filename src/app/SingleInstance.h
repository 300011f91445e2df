// One app per user: two copies writing one database is a way to lose data. The first start
// holds a lock file and listens on a local socket; a later start finds the lock taken, asks the
// first to come forward, waits for its answer (not merely for the socket, which the system
// keeps accepting for a copy that is stuck) and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace lunaroo {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // lockPath: a file in the user's data folder; the socket's name comes from it, so every
    // user (and every test home) has its own.
    explicit SingleInstance(QString lockPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The lock's place for this user.
    static QString defaultLockPath();

    enum class Claim {
        // The only instance (or the lock cannot be kept at all: a read-only home must not stop
        // a child from playing).
        only,
        // The running instance brought its window forward.
        raised,
        // The running instance did not answer in time, or has no window to show; said in the
        // log.
        gaveUp,
    };
    Claim claim();

    // What the first copy does when another start asks for the window: true when a window was
    // brought forward. Without one, the answer is that there is no window.
    void setRaiseHandler(std::function<bool()> raise) { raise_ = std::move(raise); }

    // The longest a second start waits for the first copy's answer.
    static constexpr int askBoundMs = 2000;

private:
    void listen();
    void answer(class QLocalSocket* socket);
    Claim askRunningToRaise() const;
    QString serverName() const;

    QString lockPath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<bool()> raise_;
};

} // namespace lunaroo
