// A second start that gives up on the copy already open: besides its log line, a small window
// that says so, where there is a display to show it on.
#pragma once

class QGuiApplication;

namespace lunaroo {

// Returns the process's exit code once the window is closed (at once without a display).
int tellAlreadyOpen(QGuiApplication& app);

} // namespace lunaroo
