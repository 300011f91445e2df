/*
 * Hooks Qt's message handler so that one particular warning sets off a last save. The constructor
 * parks the save function at file level and installs watch; watch passes each message on, then
 * calls saveNow if announcesEnd matches. This state belongs to the process, not to the object, so
 * only one instance may live at a time.
 */
#include "AbruptEnd.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <exception>

namespace lunaroo {

namespace {
std::function<void()> pendingSave;
QtMessageHandler previous = nullptr;

void saveNow()
{
    // Taken out before it runs: a warning logged during the save comes back through watch, which
    // then finds nothing pending and cannot start it again.
    auto save = std::move(pendingSave);
    pendingSave = nullptr;
    const QCoreApplication* app = QCoreApplication::instance();
    // The services belong to the interface thread; from any other one nothing is touched.
    if (!save || !app || QThread::currentThread() != app->thread())
        return;
    try {
        save();
    } catch (const std::exception& error) {
        qWarning().noquote()
            << QStringLiteral("Uscita: dati non salvati (%1)").arg(QString::fromUtf8(error.what()));
    }
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previous)
        previous(type, context, message);
    else
        qt_message_output(type, context, message);
    if (pendingSave && AbruptEnd::announcesEnd(type, message)) {
        qWarning().noquote() << QStringLiteral("Uscita: display perso, salvo i dati prima");
        saveNow();
    }
}
} // namespace

bool AbruptEnd::announcesEnd(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

AbruptEnd::AbruptEnd(std::function<void()> save)
{
    pendingSave = std::move(save);
    previous = qInstallMessageHandler(watch);
}

AbruptEnd::~AbruptEnd()
{
    qInstallMessageHandler(previous);
    previous = nullptr;
    pendingSave = nullptr;
}

} // namespace lunaroo
