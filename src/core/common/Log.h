// Developer log helpers.
#pragma once

#include <QString>

namespace lunaroo {

// A few frames of the current call stack, one per line, for failures worth tracing.
QString shortStackTrace(int frames = 8);

} // namespace lunaroo
