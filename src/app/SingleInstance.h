// One app per user: two copies writing one database is a way to lose data. The first start
// holds a lock file and listens on a local socket; a later start finds the lock taken, asks the
// first to come forward and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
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

    // True when this is the only instance (or the lock cannot be kept at all: a read-only home
    // must not stop a child from playing). False after a running instance was asked to come
    // forward.
    bool claim();

Q_SIGNALS:
    // Another start asked for the window.
    void raiseRequested();

private:
    void listen();
    bool askRunningToRaise() const;
    QString serverName() const;

    QString lockPath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace lunaroo
