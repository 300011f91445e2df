// Moving around the screens with the keyboard alone: whether the keyboard is in use (for the
// focus ring), Enter that presses the focused button, arrow keys that move the focus to the
// nearest item on that side, Escape that goes back like the back button, and the space bar kept
// for a game's own action when a button inside the game has the focus.
#pragma once

#include <QHash>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QRectF>
#include <QSet>
#include <QTimer>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace lunaroo {

class KeyboardNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Set by a key press, cleared by a mouse or touch press: the focus ring shows only then.
    Q_PROPERTY(bool inUse READ inUse NOTIFY inUseChanged)

public:
    enum class Direction { left, right, up, down };

    explicit KeyboardNavigation(QObject* parent = nullptr);

    bool inUse() const { return inUse_; }

    // An item that Tab stops on: visible, enabled and taking focus by tab.
    static bool isFocusable(const QQuickItem* item);
    // Where the item is drawn: its own rectangle, or its control background's where that sits
    // inside a margin (a text input's bounding rectangle is only its text).
    static QRectF areaOf(const QQuickItem* item);
    // A button of Qt Quick Controls (Button, tile, chip, switch, ...).
    static bool isButton(const QQuickItem* item);
    // A focusable item that is pressed like a button (a chip or a sticker drawn by hand).
    static bool isPressable(QQuickItem* item);
    // The focusable item inside `within` nearest to `from` on the side of `direction`, or null.
    static QQuickItem* nearest(QQuickItem* from, Direction direction, QQuickItem* within);
    // Of candidate rectangles, the index of the nearest to `from` on that side; -1 for none.
    static int nearestRect(const QRectF& from, Direction direction, const QList<QRectF>& rects);
    // The group of choices holding the item (an ancestor with `arrowGroup: true`), or null:
    // one Tab stop, the arrow keys moving the choice.
    static QQuickItem* arrowGroupOf(QQuickItem* item);
    // The enabled button inside `group` nearest to `from` on that side, or null.
    static QQuickItem* nearestButton(QQuickItem* from, Direction direction, QQuickItem* group);
    // The area that arrow keys move within: the open popup holding the item, else the window.
    static QQuickItem* scopeOf(QQuickItem* item);
    // Scrolls the flickables around the item until it shows whole.
    static void revealInFlickables(QQuickItem* item);
    // Clicks the visible back button of the window's screen; false when there is none or a
    // popup is open (it handles Escape itself).
    static bool goBack(QQuickWindow* window);

Q_SIGNALS:
    void inUseChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct KeyDown {
        ulong pressedAt = 0;
        bool repeating = false;
    };

    // X sends a held key's repeats as a release and a press, and Qt now and then misses that
    // the two belong together: the release of a repeating key waits a moment for its press,
    // which then counts as a repeat.
    bool filterKey(QQuickWindow* window, QKeyEvent* event);
    bool repeating(const QKeyEvent* release) const;
    void noteKey(const QKeyEvent* event);
    void flushRelease();
    void dispatch(QQuickWindow* window, QKeyEvent* event);
    bool handleKey(QQuickWindow* window, QKeyEvent* event);
    void setInUse(bool inUse);
    // Hands the event to the screen as if unfiltered; true when an item took it.
    bool deliver(QQuickWindow* window, QKeyEvent* event);
    void sendSpaceClick(QQuickItem* button);
    static void pressItem(QQuickItem* item);
    void watchFocus(QQuickWindow* window);
    // Whether this repeat or release of a held key comes after the focus moved away from the
    // item that had it when the key went down; remembers the item at the press.
    bool heldElsewhere(const QKeyEvent* event, QQuickItem* focus);

    bool inUse_ = false;
    bool forwarding_ = false;
    QSet<QQuickWindow*> watched_;
    QHash<int, QPointer<QQuickItem>> held_;
    QHash<int, KeyDown> down_;
    std::unique_ptr<QKeyEvent> pendingRelease_;
    QPointer<QQuickWindow> pendingWindow_;
    QTimer releaseTimer_;
};

} // namespace lunaroo
