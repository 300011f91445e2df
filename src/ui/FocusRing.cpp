#include "FocusRing.h"

#include "KeyboardNavigation.h"

#include <QQuickWindow>

namespace lunaroo {

namespace {

qreal radiusOf(const QQuickItem* item)
{
    const auto* background = item->property("background").value<QQuickItem*>();
    const QVariant radius = background ? background->property("radius") : item->property("radius");
    return radius.isValid() ? radius.toReal() : 0;
}

} // namespace

FocusRing::FocusRing(QQuickItem* parent) : QQuickItem(parent)
{
    setVisible(false);
    setEnabled(false);
}

void FocusRing::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    Q_EMIT activeChanged();
    follow();
}

void FocusRing::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    disconnect(focusChanged_);
    disconnect(frame_);
    if (QQuickWindow* window = value.window) {
        focusChanged_ =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusRing::follow);
        // Whatever moves the focused item (a scroll, a transition) draws a frame first.
        frame_ = connect(window, &QQuickWindow::afterAnimating, this, &FocusRing::follow);
    }
}

void FocusRing::follow()
{
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    const bool show =
        active_ && parentItem() && focused && KeyboardNavigation::isFocusable(focused);
    if (show) {
        const QRectF area =
            focused->mapRectToItem(parentItem(), KeyboardNavigation::areaOf(focused));
        if (area.topLeft() != position())
            setPosition(area.topLeft());
        if (area.size() != size())
            setSize(area.size());
    }
    QQuickItem* shown = show ? focused : nullptr;
    const qreal radius = shown ? radiusOf(shown) : 0;
    if (shown != target_ || !qFuzzyCompare(radius + 1, targetRadius_ + 1)) {
        target_ = shown;
        targetRadius_ = radius;
        Q_EMIT targetChanged();
    }
    if (show != isVisible())
        setVisible(show);
}

} // namespace lunaroo
