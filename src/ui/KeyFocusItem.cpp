#include "KeyFocusItem.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace lunaroo {

KeyFocusItem::KeyFocusItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(false);
}

void KeyFocusItem::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(handle(event));
}

void KeyFocusItem::keyReleaseEvent(QKeyEvent* event)
{
    event->setAccepted(handle(event));
}

void KeyFocusItem::focusOutEvent(QFocusEvent* event)
{
    QQuickItem::focusOutEvent(event);
    keysLetGo();
}

void KeyFocusItem::componentComplete()
{
    QQuickItem::componentComplete();
    takeFocusWhenShown();
}

void KeyFocusItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        watchWindow();
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        takeFocusWhenShown();
}

void KeyFocusItem::watchWindow()
{
    disconnect(windowActive_);
    if (QQuickWindow* shown = window()) {
        windowActive_ = connect(shown, &QWindow::activeChanged, this, [this, shown] {
            if (!shown->isActive())
                keysLetGo();
        });
    }
}

void KeyFocusItem::takeFocusWhenShown()
{
    if (isComponentComplete() && isVisible() && window())
        forceActiveFocus(Qt::OtherFocusReason);
}

} // namespace lunaroo
