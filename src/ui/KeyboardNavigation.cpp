#include "KeyboardNavigation.h"

#include "KeyFocusItem.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <limits>
#include <utility>

namespace lunaroo {

namespace {

// How far a neighbour may sit off the line of the move before a farther one on it wins.
constexpr qreal offLineWeight = 2.0;
// Space kept around an item scrolled into view, so that its focus ring shows too.
constexpr qreal revealMargin = 16.0;
// A key down this long repeats (X waits 660 ms by default before the first repeat).
constexpr ulong repeatDelayMs = 500;
// How long the release of a repeating key waits for the press X sends with it.
constexpr int repeatPairGapMs = 60;

// The visible descendants of `item` but `except` that `takes`, in tree order.
template <typename Take>
void collectVisible(QQuickItem* item, QQuickItem* except, const Take& takes,
                    QList<QQuickItem*>& out)
{
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible())
            continue;
        if (child != except && takes(child))
            out.append(child);
        collectVisible(child, except, takes, out);
    }
}

// Of the candidates, the nearest to `from` on that side, or null.
QQuickItem* nearestOf(QQuickItem* from, KeyboardNavigation::Direction direction,
                      const QList<QQuickItem*>& candidates)
{
    QList<QRectF> rects;
    rects.reserve(candidates.size());
    for (QQuickItem* candidate : candidates)
        rects.append(candidate->mapRectToScene(KeyboardNavigation::areaOf(candidate)));
    const int index = KeyboardNavigation::nearestRect(
        from->mapRectToScene(KeyboardNavigation::areaOf(from)), direction, rects);
    return index < 0 ? nullptr : candidates.at(index);
}

void findBackButtons(QQuickItem* item, QList<QQuickItem*>& out)
{
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == QLatin1String("backButton") && child->isEnabled() &&
            KeyboardNavigation::isButton(child))
            out.append(child);
        findBackButtons(child, out);
    }
}

bool popupOpen(QQuickWindow* window)
{
    const auto layers = window->contentItem()->childItems();
    for (QQuickItem* layer : layers) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        const auto popups = layer->childItems();
        if (std::any_of(popups.begin(), popups.end(), [](QQuickItem* popup) {
                return popup->isVisible() && popup->inherits("QQuickPopupItem");
            }))
            return true;
    }
    return false;
}

// The distance between two spans on one axis; 0 when they overlap.
qreal gap(qreal start1, qreal end1, qreal start2, qreal end2)
{
    return std::max<qreal>(0, std::max(start1, start2) - std::min(end1, end2));
}

void reveal(QQuickItem* flickable, const QRectF& rect, const char* position, const char* origin,
            const char* extent, qreal start, qreal end, qreal size)
{
    const qreal current = flickable->property(position).toReal();
    qreal wanted = current;
    if (start < 0)
        wanted = current + start - revealMargin;
    else if (end > size)
        wanted = current + end - size + revealMargin;
    const qreal lowest = flickable->property(origin).toReal();
    const qreal highest = lowest + std::max<qreal>(0, flickable->property(extent).toReal() - size);
    wanted = std::clamp(wanted, lowest, highest);
    if (!qFuzzyCompare(wanted + 1, current + 1) && rect.isValid())
        flickable->setProperty(position, wanted);
}

} // namespace

KeyboardNavigation::KeyboardNavigation(QObject* parent) : QObject(parent)
{
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setInterval(repeatPairGapMs);
    connect(&releaseTimer_, &QTimer::timeout, this, &KeyboardNavigation::flushRelease);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool KeyboardNavigation::isFocusable(const QQuickItem* item)
{
    return item && item->activeFocusOnTab() && item->isVisible() && item->isEnabled() &&
           item->width() > 0 && item->height() > 0;
}

QRectF KeyboardNavigation::areaOf(const QQuickItem* item)
{
    // A control whose card sits inside its bounds (a margin around it) says where with its
    // background.
    const auto* background = item->property("background").value<QQuickItem*>();
    if (background && background->width() > 0 && background->height() > 0)
        return background->mapRectToItem(item, {0, 0, background->width(), background->height()});
    return {0, 0, item->width(), item->height()};
}

bool KeyboardNavigation::isButton(const QQuickItem* item)
{
    return item && item->inherits("QQuickAbstractButton");
}

int KeyboardNavigation::nearestRect(const QRectF& from, Direction direction,
                                    const QList<QRectF>& rects)
{
    const QPointF centre = from.center();
    int best = -1;
    qreal bestScore = std::numeric_limits<qreal>::max();
    for (int i = 0; i < rects.size(); ++i) {
        const QRectF& r = rects.at(i);
        qreal along = 0;
        qreal across = 0;
        qreal offCentre = 0;
        switch (direction) {
        case Direction::right:
            if (r.left() < centre.x())
                continue;
            along = std::max<qreal>(0, r.left() - from.right());
            break;
        case Direction::left:
            if (r.right() > centre.x())
                continue;
            along = std::max<qreal>(0, from.left() - r.right());
            break;
        case Direction::down:
            if (r.top() < centre.y())
                continue;
            along = std::max<qreal>(0, r.top() - from.bottom());
            break;
        case Direction::up:
            if (r.bottom() > centre.y())
                continue;
            along = std::max<qreal>(0, from.top() - r.bottom());
            break;
        }
        const bool horizontal = direction == Direction::left || direction == Direction::right;
        if (horizontal) {
            across = gap(from.top(), from.bottom(), r.top(), r.bottom());
            offCentre = std::abs(r.center().y() - centre.y());
        } else {
            across = gap(from.left(), from.right(), r.left(), r.right());
            offCentre = std::abs(r.center().x() - centre.x());
        }
        const qreal score = along + offLineWeight * across + 0.1 * offCentre;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

QQuickItem* KeyboardNavigation::nearest(QQuickItem* from, Direction direction, QQuickItem* within)
{
    if (!from || !within)
        return nullptr;
    QList<QQuickItem*> candidates;
    collectVisible(within, from, &KeyboardNavigation::isFocusable, candidates);
    return nearestOf(from, direction, candidates);
}

QQuickItem* KeyboardNavigation::arrowGroupOf(QQuickItem* item)
{
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up->property("arrowGroup").toBool())
            return up;
    }
    return nullptr;
}

QQuickItem* KeyboardNavigation::nearestButton(QQuickItem* from, Direction direction,
                                              QQuickItem* group)
{
    QList<QQuickItem*> buttons;
    collectVisible(
        group, from, [](const QQuickItem* item) { return isButton(item) && item->isEnabled(); },
        buttons);
    return nearestOf(from, direction, buttons);
}

QQuickItem* KeyboardNavigation::scopeOf(QQuickItem* item)
{
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return up;
    }
    return item && item->window() ? item->window()->contentItem() : nullptr;
}

void KeyboardNavigation::revealInFlickables(QQuickItem* item)
{
    if (!item)
        return;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        const QRectF r = item->mapRectToItem(up, areaOf(item));
        reveal(up, r, "contentY", "originY", "contentHeight", r.top(), r.bottom(), up->height());
        const QRectF moved = item->mapRectToItem(up, areaOf(item));
        reveal(up, moved, "contentX", "originX", "contentWidth", moved.left(), moved.right(),
               up->width());
    }
}

bool KeyboardNavigation::goBack(QQuickWindow* window)
{
    if (!window || popupOpen(window))
        return false;
    QList<QQuickItem*> buttons;
    findBackButtons(window->contentItem(), buttons);
    if (buttons.isEmpty())
        return false;
    // The screen on top comes last in the stack.
    return QMetaObject::invokeMethod(buttons.last(), "clicked");
}

bool KeyboardNavigation::isPressable(QQuickItem* item)
{
    static const QSet<QAccessible::Role> pressing{QAccessible::Button, QAccessible::CheckBox,
                                                  QAccessible::RadioButton, QAccessible::PageTab,
                                                  QAccessible::Link};
    if (!isFocusable(item))
        return false;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    return node && pressing.contains(node->role());
}

bool KeyboardNavigation::deliver(QQuickWindow* window, QKeyEvent* event)
{
    forwarding_ = true;
    event->setAccepted(false);
    QCoreApplication::sendEvent(window, event);
    forwarding_ = false;
    return event->isAccepted();
}

void KeyboardNavigation::sendSpaceClick(QQuickItem* button)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    forwarding_ = true;
    QCoreApplication::sendEvent(button, &down);
    QCoreApplication::sendEvent(button, &up);
    forwarding_ = false;
}

void KeyboardNavigation::pressItem(QQuickItem* item)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    if (QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr)
        actions->doAction(QAccessibleActionInterface::pressAction());
}

bool KeyboardNavigation::heldElsewhere(const QKeyEvent* event, QQuickItem* focus)
{
    const int key = event->key();
    if (event->type() == QEvent::KeyPress && !event->isAutoRepeat()) {
        held_.insert(key, focus);
        return false;
    }
    const auto it = held_.constFind(key);
    if (it == held_.cend())
        return false;
    // The focus moved while the key was down (the hold that opened the gate's numbers): the
    // repeats and the release belong to the item that had it, not to the new one.
    const bool elsewhere = it.value() != focus;
    if (event->type() == QEvent::KeyRelease && !event->isAutoRepeat())
        held_.erase(it);
    return elsewhere;
}

void KeyboardNavigation::setInUse(bool inUse)
{
    if (inUse == inUse_)
        return;
    inUse_ = inUse;
    Q_EMIT inUseChanged();
}

void KeyboardNavigation::watchFocus(QQuickWindow* window)
{
    if (watched_.contains(window))
        return;
    watched_.insert(window);
    connect(window, &QObject::destroyed, this, [this, window] { watched_.remove(window); });
    connect(window, &QQuickWindow::activeFocusItemChanged, this, [this, window] {
        if (inUse_)
            revealInFlickables(window->activeFocusItem());
    });
}

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (qobject_cast<QQuickWindow*>(watched))
            setInUse(false);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (auto* window = qobject_cast<QQuickWindow*>(watched); window && !forwarding_)
            return filterKey(window, static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardNavigation::filterKey(QQuickWindow* window, QKeyEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (pendingRelease_) {
        if (press && !event->isAutoRepeat() && event->key() == pendingRelease_->key() &&
            pendingWindow_ == window) {
            // The press that belongs to the release held back: one more repeat of a held key.
            pendingRelease_.reset();
            releaseTimer_.stop();
            QKeyEvent repeat(QEvent::KeyPress, event->key(), event->modifiers(),
                             event->nativeScanCode(), event->nativeVirtualKey(),
                             event->nativeModifiers(), event->text(), true, event->count());
            repeat.setTimestamp(event->timestamp());
            noteKey(&repeat);
            dispatch(window, &repeat);
            return true;
        }
        flushRelease();
    }
    if (!press && !event->isAutoRepeat() && repeating(event)) {
        pendingRelease_.reset(static_cast<QKeyEvent*>(event->clone()));
        pendingWindow_ = window;
        releaseTimer_.start();
        return true;
    }
    noteKey(event);
    return handleKey(window, event);
}

bool KeyboardNavigation::repeating(const QKeyEvent* release) const
{
    const auto it = down_.constFind(release->key());
    return it != down_.cend() &&
           (it->repeating || release->timestamp() - it->pressedAt >= repeatDelayMs);
}

void KeyboardNavigation::noteKey(const QKeyEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat())
            down_.remove(event->key());
    } else if (event->isAutoRepeat()) {
        down_[event->key()].repeating = true;
    } else {
        down_.insert(event->key(), {event->timestamp(), false});
    }
}

void KeyboardNavigation::flushRelease()
{
    releaseTimer_.stop();
    const std::unique_ptr<QKeyEvent> release = std::move(pendingRelease_);
    const QPointer<QQuickWindow> window = std::exchange(pendingWindow_, nullptr);
    if (!release || !window)
        return;
    noteKey(release.get());
    dispatch(window, release.get());
}

void KeyboardNavigation::dispatch(QQuickWindow* window, QKeyEvent* event)
{
    if (!handleKey(window, event))
        deliver(window, event);
}

bool KeyboardNavigation::handleKey(QQuickWindow* window, QKeyEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (press) {
        watchFocus(window);
        setInUse(true);
    }
    QQuickItem* focus = window->activeFocusItem();
    const bool onButton = isButton(focus) && focus->isEnabled();
    const bool onPressable = onButton || isPressable(focus);
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        if (heldElsewhere(event, focus))
            return true;
        if (!onPressable || !plain)
            return false;
        const bool space = event->key() == Qt::Key_Space;
        // Inside a game the space bar keeps its action, wherever the focus is.
        if (space) {
            for (QQuickItem* up = focus->parentItem(); up; up = up->parentItem()) {
                if (auto* keys = qobject_cast<KeyFocusItem*>(up)) {
                    if (keys->handle(event))
                        return true;
                    break;
                }
            }
        }
        if (onButton) {
            // A button clicks on each release, and a held key sends a release with every
            // repeat: one click per press.
            if (space)
                return event->isAutoRepeat();
            // A button of Qt Quick Controls 6.4 answers only the space bar.
            if (press && !event->isAutoRepeat())
                sendSpaceClick(focus);
            return true;
        }
        // Another item that presses (a chip, a sticker): its own keys first (the gate's
        // circle holds on the space bar), else its press action.
        if (!press || event->isAutoRepeat())
            return false;
        if (!deliver(window, event))
            pressItem(focus);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!onPressable || !plain)
            return false;
        if (!press)
            return true;
        // An item that moves along its own row (the piano's keys, the xylophone's bars) has its
        // arrows first; only that item, not the screen around it.
        event->setAccepted(false);
        QCoreApplication::sendEvent(focus, event);
        if (event->isAccepted())
            return true;
        const Direction direction = event->key() == Qt::Key_Left    ? Direction::left
                                    : event->key() == Qt::Key_Right ? Direction::right
                                    : event->key() == Qt::Key_Up    ? Direction::up
                                                                    : Direction::down;
        // Inside a group of choices (one Tab stop), the arrows move the choice itself.
        if (QQuickItem* group = arrowGroupOf(focus)) {
            if (QQuickItem* next = nearestButton(focus, direction, group)) {
                next->forceActiveFocus(Qt::TabFocusReason);
                QMetaObject::invokeMethod(next, "clicked");
            }
            return true;
        }
        if (QQuickItem* next = nearest(focus, direction, scopeOf(focus)))
            next->forceActiveFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Escape: {
        if (!press || event->isAutoRepeat() || !plain)
            return false;
        // The screen has the first say (the good-night screen keeps every key); Escape goes
        // back only when nothing took it.
        if (!deliver(window, event))
            goBack(window);
        return true;
    }
    default:
        return false;
    }
}

} // namespace lunaroo
