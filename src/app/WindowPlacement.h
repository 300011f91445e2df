// The window where the family left it: size, place and full screen come back at the next
// start, kept on a screen that still exists. F11 switches full screen (a child's app is often
// played that way).
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <memory>
#include <optional>

class QQuickWindow;
class QWindow;

namespace lunaroo {

class Preferences;

struct WindowState {
    QRect geometry;
    bool fullScreen = false;

    bool operator==(const WindowState&) const = default;
};

// The stored text ("window_state"); nullopt for anything else than an object with a positive
// size.
std::optional<WindowState> parseWindowState(const QString& text);
QString windowStateText(const WindowState& state);

// Where a stored frame goes on today's screens: moved wholly onto the screen that shows most
// of it, or centred on the first when none does; never larger than that screen's free area nor
// smaller than the minimum.
QRect placeOnScreens(QRect stored, const QList<QRect>& screens, QSize minimum);
// Where the first window goes (nothing stored): the size the app asks for, made smaller where the
// screen's free area is, frame included, and centred on it; never smaller than the minimum.
QRect firstPlacement(QSize wanted, QRect screen, QMargins frame, QSize minimum);
// The window's own rectangle moved, and made smaller if need be, so that it fits the screen's
// free area with its frame around it; unchanged when it already does. Never smaller than the
// minimum: then its top left corner (and title bar) stays on the screen.
QRect fitFrameOnScreen(QRect window, QMargins frame, QRect screen, QSize minimum);

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    static inline const QString storageKey = QStringLiteral("window_state");

    WindowPlacement(QQuickWindow* window, std::shared_ptr<Preferences> preferences);

    // Puts the window where it was left; the first time, fitted to its screen and centred.
    void restore();
    void toggleFullScreen();
    // A move or resize not yet written is written now.
    void saveIfPending();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save();
    // A window manager frames the window only once it is shown, after it was placed: placed
    // again, once, when the frame is first known.
    void fitOnceFramed();

    // A QWindow pointer: the window still signals while it is being destroyed.
    QPointer<QWindow> window_;
    std::shared_ptr<Preferences> preferences_;
    QTimer saveSoon_;
    // The last frame seen while neither full screen nor maximised: what comes back.
    QRect normal_;
    QTimer frameWatch_;
    int frameChecks_ = 0;
    bool framed_ = false;
};

} // namespace lunaroo
