#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace lunaroo {

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
// A first instance that has just taken the lock may not be listening yet; one that is stuck may
// never answer: the whole ask is bounded.
constexpr int kAskMs = 2000;
constexpr int kConnectMs = 500;
constexpr int kConnectPauseMs = 100;
} // namespace

SingleInstance::SingleInstance(QString lockPath, QObject* parent)
    : QObject(parent), lockPath_(std::move(lockPath)), lock_(lockPath_)
{
    // The lock is held for the whole run; it is never stale while this process lives.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultLockPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/instance.lock");
}

QString SingleInstance::serverName() const
{
    const QByteArray digest = QCryptographicHash::hash(
        QFileInfo(lockPath_).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("lunaroo-") + QString::fromLatin1(digest.toHex().left(16));
}

bool SingleInstance::claim()
{
    if (!QDir().mkpath(QFileInfo(lockPath_).absolutePath())) {
        qWarning().noquote()
            << QStringLiteral("Istanza unica: cartella del blocco non creata (%1)").arg(lockPath_);
        return true;
    }
    if (lock_.tryLock(0)) {
        listen();
        return true;
    }
    if (lock_.error() != QLockFile::LockFailedError) {
        qWarning().noquote()
            << QStringLiteral("Istanza unica: blocco non disponibile (%1)").arg(lockPath_);
        return true;
    }
    if (!askRunningToRaise())
        qWarning().noquote() << QStringLiteral(
            "Istanza unica: l'app è già aperta ma non risponde; questa copia si chiude");
    return false;
}

void SingleInstance::listen()
{
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that crashed; the lock says no copy runs now.
    QLocalServer::removeServer(serverName());
    if (!server_->listen(serverName())) {
        qWarning().noquote() << QStringLiteral("Istanza unica: ascolto non riuscito (%1)")
                                    .arg(server_->errorString());
        return;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            // The request may arrive with the hang-up: read what there is on either.
            const auto read = [this, socket] {
                if (socket->readAll().contains(kRaise))
                    Q_EMIT raiseRequested();
            };
            connect(socket, &QLocalSocket::readyRead, this, read);
            connect(socket, &QLocalSocket::disconnected, this, [socket, read] {
                read();
                socket->deleteLater();
            });
        }
    });
}

bool SingleInstance::askRunningToRaise() const
{
    const QDeadlineTimer deadline(kAskMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (socket.waitForConnected(int(std::min<qint64>(kConnectMs, deadline.remainingTime())))) {
            socket.write(kRaise);
            const bool sent =
                socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())));
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(static_cast<unsigned long>(
            std::min<qint64>(kConnectPauseMs, deadline.remainingTime())));
    }
    return false;
}

} // namespace lunaroo
