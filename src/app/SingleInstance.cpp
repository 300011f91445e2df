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
const QByteArray kShown = QByteArrayLiteral("shown\n");
const QByteArray kNoWindow = QByteArrayLiteral("no window\n");
// A first instance that has just taken the lock may not be listening yet; one that is stuck may
// never answer: the whole ask is bounded.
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

SingleInstance::Claim SingleInstance::claim()
{
    if (!QDir().mkpath(QFileInfo(lockPath_).absolutePath())) {
        qWarning().noquote()
            << QStringLiteral("Istanza unica: cartella del blocco non creata (%1)").arg(lockPath_);
        return Claim::only;
    }
    if (lock_.tryLock(0)) {
        listen();
        return Claim::only;
    }
    if (lock_.error() != QLockFile::LockFailedError) {
        qWarning().noquote()
            << QStringLiteral("Istanza unica: blocco non disponibile (%1)").arg(lockPath_);
        return Claim::only;
    }
    return askRunningToRaise();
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
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void SingleInstance::answer(QLocalSocket* socket)
{
    if (!socket->canReadLine() || !socket->readAll().contains(kRaise))
        return;
    const bool shown = raise_ && raise_();
    socket->write(shown ? kShown : kNoWindow);
    socket->flush();
}

SingleInstance::Claim SingleInstance::askRunningToRaise() const
{
    const auto gaveUp = [](const QString& why) {
        qWarning().noquote()
            << QStringLiteral("Istanza unica: l'app è già aperta ma %1; questa copia si chiude")
                   .arg(why);
        return Claim::gaveUp;
    };
    const QDeadlineTimer deadline(askBoundMs);
    const auto left = [&deadline] { return int(std::max<qint64>(1, deadline.remainingTime())); };
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (!socket.waitForConnected(std::min(kConnectMs, left()))) {
            QThread::msleep(static_cast<unsigned long>(std::min(kConnectPauseMs, left())));
            continue;
        }
        // The system accepts the connection and the request even for a copy that is stopped:
        // only its answer tells that it is alive.
        socket.write(kRaise);
        QByteArray reply;
        while (!reply.contains('\n') && !deadline.hasExpired() &&
               socket.state() == QLocalSocket::ConnectedState &&
               (socket.bytesAvailable() > 0 || socket.waitForReadyRead(left())))
            reply += socket.readAll();
        socket.disconnectFromServer();
        if (reply == kShown)
            return Claim::raised;
        if (reply == kNoWindow)
            return gaveUp(QStringLiteral("senza finestra"));
        return gaveUp(QStringLiteral("non risponde"));
    }
    return gaveUp(QStringLiteral("non risponde"));
}

} // namespace lunaroo
