/*
 * Turns termination signals, and the loss of the main window from outside, into a normal quit of
 * the event loop. The signal handler writes one byte to a socket pair; a notifier on the other end
 * wakes onReadable(), which announces the signal and quits. The window watcher instead inspects
 * native XCB events and queues the quit. The descriptors and the pending flag are process-wide,
 * because a signal handler cannot carry an object.
 */
#include "ExitSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMetaObject>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace lunaroo {

namespace {
// The handler may only write to a descriptor: everything else happens on the event loop.
int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t pending = 0;
constexpr int handled[] = {SIGINT, SIGTERM, SIGHUP};

// The first signal is passed on; the next one exits at once with the shell's usual code, such as
// 130 for SIGINT (128 + 2).
extern "C" void onSignal(int signal)
{
    if (pending) // asked twice: the orderly way is taking too long
        _exit(128 + signal);
    pending = signal;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
}
} // namespace

ExitSignals::ExitSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        qWarning().noquote() << QStringLiteral("Uscita: segnali non gestiti (socketpair)");
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ExitSignals::onReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : handled)
        sigaction(signal, &action, nullptr);
}

ExitSignals::~ExitSignals()
{
    // Default handling returns before the descriptors close, so the handler cannot write to a
    // closed one.
    for (const int signal : handled)
        std::signal(signal, SIG_DFL);
    notifier_.reset();
    for (int& end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void ExitSignals::onReadable()
{
    char byte = 0;
    if (::read(pipeEnds[0], &byte, 1) != 1)
        return;
    // One exit request is enough; later bytes are not reported.
    notifier_->setEnabled(false);
    qInfo().noquote() << QStringLiteral("Uscita: segnale %1, chiusura in ordine").arg(int(byte));
    Q_EMIT received(byte);
    QCoreApplication::quit();
}

WindowDestroyedOutside::WindowDestroyedOutside(std::function<QWindow*()> window)
    : window_(std::move(window))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyedOutside::~WindowDestroyedOutside()
{
    if (auto* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool WindowDestroyedOutside::nativeEventFilter(const QByteArray& eventType, void* message,
                                               qintptr* /*result*/)
{
    if (told_ || eventType != QByteArrayLiteral("xcb_generic_event_t"))
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    QWindow* const window = window_();
    // Only a window Qt still holds: one it destroyed itself has no handle any more.
    if (!window || !window->handle() || window->winId() != WId(destroyed->window))
        return false;
    told_ = true;
    qInfo().noquote() << QStringLiteral("Uscita: finestra distrutta da fuori, chiusura in ordine");
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
    // Qt still gets to process the event itself.
    return false;
}

} // namespace lunaroo
