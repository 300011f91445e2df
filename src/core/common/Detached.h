// Starting a task that nobody awaits. A task's failure is otherwise only seen by whoever awaits
// it; here it is logged with what the task was for, and nothing reaches the caller (or QML).
#pragma once

#include <QString>
#include <chrono>
#include <qcoro/qcorotask.h>

namespace lunaroo {

// Runs `task` to its end on its own; a failure is logged as "{what}: {error}".
void startDetached(QCoro::Task<> task, const char* what);

// How many of those are still running (suspended, most of them, on a timer or a signal).
int detachedRunning();

// Lets the event loop run until every detached task has ended, or `most` has passed; true when
// none is left. At exit: a task still asleep would never wake, and its frame would never be
// freed.
bool drainDetached(std::chrono::milliseconds most);

} // namespace lunaroo
