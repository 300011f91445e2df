#include "Detached.h"

#include <QDebug>
#include <exception>

namespace lunaroo {

namespace {
QCoro::Task<> runLogged(QCoro::Task<> task, const char* what)
{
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

} // namespace lunaroo
