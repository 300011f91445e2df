/*
 * Formats the current call stack as text, and logs a warning once per kind by remembering the
 * kinds in a process-wide set.
 */
#include "Log.h"

#include <QDebug>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <cstdlib>
#include <execinfo.h>

namespace lunaroo {

QString shortStackTrace(int frames)
{
    void* addresses[32];
    const int count = backtrace(addresses, std::min(frames + 1, 32));
    char** symbols = backtrace_symbols(addresses, count);
    if (!symbols)
        return {};
    QStringList lines;
    for (int i = 1; i < count; ++i) // skip this function
        lines.append(QStringLiteral("  #%1 %2").arg(i - 1).arg(QString::fromLocal8Bit(symbols[i])));
    // One block holds all the strings, so one free releases them.
    std::free(symbols);
    return lines.join(u'\n');
}

void warnOncePerKind(const QString& kind, const QString& detail)
{
    static QMutex mutex;
    static QSet<QString> logged;
    {
        // Check and insert share the lock, so two threads can't both log a kind.
        const QMutexLocker lock(&mutex);
        if (logged.contains(kind))
            return;
        logged.insert(kind);
    }
    qWarning().noquote() << QStringLiteral("%1 (%2)").arg(kind, detail);
}

} // namespace lunaroo
