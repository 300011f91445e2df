// Developer log helpers.
#pragma once

#include <QString>

namespace lunaroo {

// A few frames of the current call stack, one per line, for failures worth tracing.
QString shortStackTrace(int frames = 8);

// "{kind} ({detail})" as a warning, the first time this kind fails in this run only: a full disk
// or a read-only database fails every write the same way, and one line says it.
void warnOncePerKind(const QString& kind, const QString& detail);

} // namespace lunaroo
