// Starting a task that nobody awaits. A task's failure is otherwise only seen by whoever awaits
// it; here it is logged with what the task was for, and nothing reaches the caller (or QML).
#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

namespace lunaroo {

// Runs `task` to its end on its own; a failure is logged as "{what}: {error}".
void startDetached(QCoro::Task<> task, const char* what);

} // namespace lunaroo
