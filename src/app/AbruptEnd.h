// The display gone: Qt's X11 connection broke and Qt ends the process with exit(1) from inside
// its event loop, past main's orderly close. Qt says so in a warning just before; while one of
// these lives, that warning first writes what the close would have written.
#pragma once

#include <QtGlobal>
#include <functional>

namespace lunaroo {

class AbruptEnd {
public:
    // `save` runs at most once, on the interface thread, while everything is still alive.
    explicit AbruptEnd(std::function<void()> save);
    ~AbruptEnd();
    AbruptEnd(const AbruptEnd&) = delete;
    AbruptEnd& operator=(const AbruptEnd&) = delete;

    // True for the warning Qt writes before it ends the process.
    static bool announcesEnd(QtMsgType type, const QString& message);
};

} // namespace lunaroo
