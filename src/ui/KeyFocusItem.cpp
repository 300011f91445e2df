#include "KeyFocusItem.h"

#include <QKeyEvent>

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

void KeyFocusItem::componentComplete()
{
    QQuickItem::componentComplete();
    takeFocusWhenShown();
}

void KeyFocusItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        takeFocusWhenShown();
}

void KeyFocusItem::takeFocusWhenShown()
{
    if (isComponentComplete() && isVisible() && window())
        forceActiveFocus(Qt::OtherFocusReason);
}

} // namespace lunaroo
