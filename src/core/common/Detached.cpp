#include "Detached.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <exception>

namespace lunaroo {

namespace {
// Detached tasks live on the UI thread, as everything that starts them does.
int running = 0;

QCoro::Task<> runLogged(QCoro::Task<> task, const char* what)
{
    ++running;
    struct Done {
        ~Done() { --running; }
    } done;
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qWarning().noquote() << QString::fromUtf8(what) + QStringLiteral(": ") +
                                    QString::fromUtf8(e.what());
    } catch (...) {
        qWarning().noquote() << QString::fromUtf8(what) + QStringLiteral(": errore sconosciuto");
    }
}
} // namespace

void startDetached(QCoro::Task<> task, const char* what)
{
    // The returned task is dropped on purpose: QCoro frees the frame when it finishes.
    (void)runLogged(std::move(task), what);
}

int detachedRunning()
{
    return running;
}

bool drainDetached(std::chrono::milliseconds most)
{
    if (running == 0)
        return true;
    const QDeadlineTimer deadline(most);
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (running == 0 || deadline.hasExpired())
            loop.quit();
    });
    look.start(10);
    loop.exec();
    return running == 0;
}

} // namespace lunaroo
