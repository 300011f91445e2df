// SIGINT, SIGTERM and SIGHUP (Ctrl+C, the session's logout, a closed terminal) end the app the
// way closing its window does: the event loop quits and everything is put away in order. A second
// signal while that runs ends the process at once.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSocketNotifier>
#include <QWindow>
#include <functional>
#include <memory>

namespace lunaroo {

class ExitSignals : public QObject {
    Q_OBJECT
public:
    // One per process; the handlers stay until it is destroyed.
    explicit ExitSignals(QObject* parent = nullptr);
    ~ExitSignals() override;

Q_SIGNALS:
    // Told on the event loop, once, before it is asked to quit.
    void received(int signal);

private:
    void onReadable();

    std::unique_ptr<QSocketNotifier> notifier_;
};

// The window destroyed from outside (xdotool windowclose, a session tearing windows down without
// asking) is no close event for Qt: the app would go on without a window. Treated as a close.
class WindowDestroyedOutside : public QAbstractNativeEventFilter {
public:
    // Installs itself on the application; `window` is the main window, read when an event comes.
    explicit WindowDestroyedOutside(std::function<QWindow*()> window);
    ~WindowDestroyedOutside() override;
    WindowDestroyedOutside(const WindowDestroyedOutside&) = delete;
    WindowDestroyedOutside& operator=(const WindowDestroyedOutside&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<QWindow*()> window_;
    bool told_ = false;
};

} // namespace lunaroo
