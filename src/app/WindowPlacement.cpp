#include "WindowPlacement.h"

#include "preferences/Preferences.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace lunaroo {

namespace {
// Moves and resizes come in bursts while a window is dragged; one write after them.
constexpr int kSaveDelayMs = 500;
// How often, and for how long, a new window looks for the frame its window manager puts around
// it (none comes without a window manager).
constexpr int kFrameCheckMs = 100;
constexpr int kFrameChecks = 50;
} // namespace

std::optional<WindowState> parseWindowState(const QString& text)
{
    const auto json = nlohmann::json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    const auto number = [&json](const char* key) -> std::optional<int> {
        const auto it = json.find(key);
        if (it == json.end() || !it->is_number_integer())
            return std::nullopt;
        const auto value = it->get<long long>();
        if (value < -100000 || value > 100000)
            return std::nullopt;
        return static_cast<int>(value);
    };
    const auto x = number("x");
    const auto y = number("y");
    const auto width = number("width");
    const auto height = number("height");
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    const auto full = json.find("fullScreen");
    return WindowState{QRect(*x, *y, *width, *height),
                       full != json.end() && full->is_boolean() && full->get<bool>()};
}

QString windowStateText(const WindowState& state)
{
    const nlohmann::json json{{"x", state.geometry.x()},
                              {"y", state.geometry.y()},
                              {"width", state.geometry.width()},
                              {"height", state.geometry.height()},
                              {"fullScreen", state.fullScreen}};
    return QString::fromStdString(json.dump());
}

QRect placeOnScreens(QRect stored, const QList<QRect>& screens, QSize minimum)
{
    if (screens.isEmpty())
        return stored;
    // The screen that shows most of it; none at all: the first, with the frame centred.
    QRect home = screens.first();
    qint64 best = 0;
    for (const QRect& screen : screens) {
        const QRect shared = screen.intersected(stored);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (area > best) {
            best = area;
            home = screen;
        }
    }
    const QSize size = stored.size().boundedTo(home.size()).expandedTo(minimum);
    QRect placed(stored.topLeft(), size);
    if (best == 0)
        placed.moveCenter(home.center());
    // Wholly on that screen, so the title bar can be reached.
    placed.moveLeft(std::clamp(placed.left(), home.left(),
                               std::max(home.left(), home.right() + 1 - size.width())));
    placed.moveTop(std::clamp(placed.top(), home.top(),
                              std::max(home.top(), home.bottom() + 1 - size.height())));
    return placed;
}

QRect firstPlacement(QSize wanted, QRect screen, QMargins frame, QSize minimum)
{
    const QSize room = screen.size().shrunkBy(frame);
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    QRect placed(QPoint(), size.grownBy(frame));
    placed.moveCenter(screen.center());
    // A screen smaller than the window: its top left corner (and title bar) stays on it.
    placed.moveTopLeft(
        QPoint(std::max(placed.left(), screen.left()), std::max(placed.top(), screen.top())));
    return placed.marginsRemoved(frame);
}

QRect fitFrameOnScreen(QRect window, QMargins frame, QRect screen, QSize minimum)
{
    const QRect outer = window.marginsAdded(frame);
    if (screen.isEmpty() || screen.contains(outer))
        return window;
    const QSize size = window.size().boundedTo(screen.size().shrunkBy(frame)).expandedTo(minimum);
    QRect placed(window.topLeft(), size);
    const QSize outerSize = size.grownBy(frame);
    const int left = std::clamp(placed.left() - frame.left(), screen.left(),
                                std::max(screen.left(), screen.right() + 1 - outerSize.width()));
    const int top = std::clamp(placed.top() - frame.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - outerSize.height()));
    placed.moveTopLeft(QPoint(left + frame.left(), top + frame.top()));
    return placed;
}

WindowPlacement::WindowPlacement(QQuickWindow* window, std::shared_ptr<Preferences> preferences)
    : window_(window), preferences_(std::move(preferences))
{
    saveSoon_.setSingleShot(true);
    saveSoon_.setInterval(kSaveDelayMs);
    connect(&saveSoon_, &QTimer::timeout, this, &WindowPlacement::save);
    frameWatch_.setInterval(kFrameCheckMs);
    connect(&frameWatch_, &QTimer::timeout, this, &WindowPlacement::fitOnceFramed);
    if (!window_)
        return;
    normal_ = window_->geometry();
    window_->installEventFilter(this);
    const auto changed = [this] {
        if (!framed_ && frameWatch_.isActive())
            fitOnceFramed();
        if (window_ && window_->windowStates() == Qt::WindowNoState)
            normal_ = window_->geometry();
        saveSoon_.start();
    };
    connect(window_, &QWindow::xChanged, this, changed);
    connect(window_, &QWindow::yChanged, this, changed);
    connect(window_, &QWindow::widthChanged, this, changed);
    connect(window_, &QWindow::heightChanged, this, changed);
    connect(window_, &QWindow::windowStateChanged, this, changed);
    // A quit within the delay still keeps the last place.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowPlacement::saveIfPending);
}

void WindowPlacement::restore()
{
    if (!window_)
        return;
    if (window_->frameMargins().isNull())
        frameWatch_.start();
    const auto text = preferences_->getString(storageKey);
    const auto state = text ? parseWindowState(*text) : std::nullopt;
    if (text && !state)
        qWarning().noquote() << QStringLiteral("Finestra: posizione salvata illeggibile, ignorata");
    if (!state) {
        // A small screen must not open with "Save" and half of every page beyond its edge.
        const QScreen* screen = window_->screen() ? window_->screen() : qApp->primaryScreen();
        if (screen) {
            window_->setGeometry(firstPlacement(window_->size(), screen->availableGeometry(),
                                                window_->frameMargins(), window_->minimumSize()));
            normal_ = window_->geometry();
        }
        return;
    }
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    window_->setGeometry(placeOnScreens(state->geometry, screens, window_->minimumSize()));
    normal_ = window_->geometry();
    if (state->fullScreen)
        window_->showFullScreen();
}

void WindowPlacement::fitOnceFramed()
{
    const QMargins frame = window_ ? window_->frameMargins() : QMargins();
    if (frame.isNull()) {
        if (!window_ || ++frameChecks_ >= kFrameChecks)
            frameWatch_.stop();
        return;
    }
    frameWatch_.stop();
    framed_ = true;
    const QScreen* screen = window_->screen();
    if (!screen || window_->windowStates() != Qt::WindowNoState)
        return;
    const QRect fitted = fitFrameOnScreen(window_->geometry(), frame, screen->availableGeometry(),
                                          window_->minimumSize());
    if (fitted == window_->geometry())
        return;
    qInfo().noquote() << QStringLiteral("Finestra: ricollocata con la cornice (%1, %2, %3, %4)")
                             .arg(frame.left())
                             .arg(frame.top())
                             .arg(frame.right())
                             .arg(frame.bottom());
    window_->setGeometry(fitted);
}

void WindowPlacement::toggleFullScreen()
{
    if (!window_)
        return;
    if (window_->windowStates() & Qt::WindowFullScreen)
        window_->showNormal();
    else
        window_->showFullScreen();
}

void WindowPlacement::saveIfPending()
{
    if (!saveSoon_.isActive())
        return;
    saveSoon_.stop();
    save();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F11 &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        toggleFullScreen();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::save()
{
    if (!window_)
        return;
    const WindowState state{normal_, bool(window_->windowStates() & Qt::WindowFullScreen)};
    try {
        preferences_->setString(storageKey, windowStateText(state));
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Finestra: posizione non salvata (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
}

} // namespace lunaroo
