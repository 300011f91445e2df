// SIGINT, SIGTERM and SIGHUP (Ctrl+C, the session's logout, a closed terminal) end the app the
// way closing its window does: the event loop quits and everything is put away in order. A second
// signal while that runs ends the process at once.
#pragma once

#include <QObject>
#include <QSocketNotifier>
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

} // namespace lunaroo
