// The app's commands for scripts and support, run without a window or a display:
// --backup FILE, --restore FILE, --report NAME --out FILE, --help, --version.
#pragma once

namespace lunaroo::CommandLine {

// True when the arguments ask for a command rather than the window.
bool wanted(int argc, char** argv);
// Runs the command; 0 on success, else non-zero after one line on stderr.
int run(int argc, char** argv);

} // namespace lunaroo::CommandLine
