/*
 * Presents a screen to assistive technology as a pane with at most one child, and keeps that view
 * current. ScreenInterface holds no state of its own: it asks the AccessibleScreen each time, so
 * the setters and updateCovered() change the fields first and send accessibility events
 * afterwards. Changes in the overlay's children or their visibility lead through watchOverlay() to
 * updateCovered(), which decides whether readable() offers anything. installAccessibility() has to
 * run before an interface is first requested for a screen, or the factory here is not consulted
 * for it.
 */
#include "AccessibleScreen.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QMetaProperty>
#include <QQuickWindow>
#include <cmath>

namespace lunaroo {

namespace {

class ScreenInterface : public QAccessibleObject {
public:
    explicit ScreenInterface(AccessibleScreen* screen) : QAccessibleObject(screen) {}

    // The cast holds because screenFactory() makes this interface only for an AccessibleScreen.
    AccessibleScreen* screen() const { return static_cast<AccessibleScreen*>(object()); }

    QWindow* window() const override { return screen()->window(); }

    QAccessibleInterface* parent() const override
    {
        QQuickWindow* window = screen()->window();
        // Plain layout items have no accessible interface, so the walk skips them up to the
        // nearest ancestor that has one. The window's content item ends the walk, and the window
        // itself then serves as the parent.
        for (QQuickItem* up = screen()->parentItem(); up; up = up->parentItem()) {
            if (window && up == window->contentItem())
                break;
            if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(up))
                return found;
        }
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }

    QQuickItem* content() const { return screen()->readable(); }

    // childCount(), child() and indexOfChild() all go through content(), so they agree with each
    // other as a cover or a modal dialog comes and goes.
    int childCount() const override { return content() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && content() ? QAccessible::queryAccessibleInterface(content()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && content() && child->object() == content() ? 0 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Both the point and the child's rect() are in global screen coordinates, so no mapping is
        // needed.
        QAccessibleInterface* inside = child(0);
        return inside && inside->rect().contains(x, y) ? inside : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? screen()->title() : QString();
    }

    QAccessible::Role role() const override { return QAccessible::Pane; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A covered screen is still drawn behind the dialog, yet it is reported invisible so that
        // a reader passes it by.
        state.invisible = !screen()->isVisible() || screen()->covered() || !screen()->window() ||
                          !screen()->window()->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const AccessibleScreen* item = screen();
        if (!item->window() || !item->isVisible())
            return {};
        const QPointF topLeft = item->mapToGlobal(QPointF(0, 0));
        return QRect(topLeft.toPoint(), QSize(int(item->width()), int(item->height())));
    }
};

QAccessibleInterface* screenFactory(const QString&, QObject* object)
{
    if (auto* screen = qobject_cast<AccessibleScreen*>(object))
        return new ScreenInterface(screen);
    // Null leaves the object to the other installed factories.
    return nullptr;
}

} // namespace

AccessibleScreen::AccessibleScreen(QQuickItem* parent) : QQuickItem(parent) {}

// The cover is a child item: it goes after this class's part is gone, and must not call in.
AccessibleScreen::~AccessibleScreen()
{
    disconnect(coverShown_);
    for (const auto& connection : std::as_const(watching_))
        disconnect(connection);
}

void AccessibleScreen::installAccessibility()
{
    // The static's initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(screenFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AccessibleScreen::setContent(QQuickItem* content)
{
    if (content == content_)
        return;
    content_ = content;
    Q_EMIT contentChanged();
}

QQuickItem* AccessibleScreen::readable() const
{
    // The order matters: a modal dialog hides the cover as well as the content.
    if (covered_)
        return nullptr;
    if (cover_ && cover_->isVisible())
        return cover_;
    return content_;
}

void AccessibleScreen::setCover(QQuickItem* cover)
{
    if (cover == cover_)
        return;
    // Without this, the previous cover's visibility would go on triggering announcements for this
    // screen.
    disconnect(coverShown_);
    cover_ = cover;
    if (cover_)
        coverShown_ =
            connect(cover_, &QQuickItem::visibleChanged, this, &AccessibleScreen::announceChildren);
    Q_EMIT coverChanged();
    announceChildren();
}

void AccessibleScreen::setPage(QObject* page)
{
    if (page == page_)
        return;
    disconnect(pageTitle_);
    page_ = page;
    if (page_) {
        const QMetaObject* meta = page_->metaObject();
        const int index = meta->indexOfProperty("title");
        // The page can be of any type, so its notify signal is found at run time and joined to
        // readTitle() by meta-method; readTitle() must stay a slot for that lookup to work. A
        // title without a notify signal is read only once, when the page is set.
        if (index >= 0 && meta->property(index).hasNotifySignal()) {
            const QMetaMethod changed = meta->property(index).notifySignal();
            pageTitle_ = connect(page_, changed, this,
                                 metaObject()->method(metaObject()->indexOfSlot("readTitle()")));
        }
    }
    Q_EMIT pageChanged();
    readTitle();
}

void AccessibleScreen::readTitle()
{
    const QString title = page_ ? page_->property("title").toString() : QString();
    // An unchanged title stops here, so a reader is not told the same name twice. With no page the
    // title becomes empty.
    if (title == title_)
        return;
    title_ = title;
    Q_EMIT titleChanged();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void AccessibleScreen::setOverlay(QQuickItem* overlay)
{
    if (overlay == overlay_)
        return;
    overlay_ = overlay;
    watchOverlay();
    Q_EMIT overlayChanged();
}

void AccessibleScreen::watchOverlay()
{
    // The whole list is rebuilt whenever the layer's children change; keeping the old connections
    // would make popups that stay report each change several times.
    for (const auto& connection : std::as_const(watching_))
        disconnect(connection);
    watching_.clear();
    if (overlay_) {
        // Popups join the layer when they open and leave it once closed; the visibility of
        // each covers its open and close transitions.
        watching_.append(
            connect(overlay_, &QQuickItem::childrenChanged, this, &AccessibleScreen::watchOverlay));
        const auto popups = overlay_->childItems();
        for (QQuickItem* popup : popups)
            watching_.append(connect(popup, &QQuickItem::visibleChanged, this,
                                     &AccessibleScreen::updateCovered));
    }
    updateCovered();
}

void AccessibleScreen::updateCovered()
{
    bool modal = false;
    if (overlay_) {
        const auto popups = overlay_->childItems();
        for (const QQuickItem* popup : popups) {
            // A popup's item belongs to the popup object, which says whether it is modal.
            const QObject* owner = popup->parent();
            // An owner without a "modal" property gives an invalid variant, which reads as false,
            // so tooltips and other non-modal popups do not cover the screen.
            if (popup->isVisible() && owner && owner->property("modal").toBool())
                modal = true;
        }
    }
    // Only a real change goes further: a second modal dialog opening over the first sends no
    // events.
    if (modal == covered_)
        return;
    // Set before the events below, since a reader may answer them by querying state() and the
    // children, which depend on it.
    covered_ = modal;
    Q_EMIT coveredChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, covered_ ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        QAccessible::State changed;
        // In a state change event the flag marks which state changed, not its new value, so it is
        // true both when covering and when uncovering.
        changed.invisible = true;
        QAccessibleStateChangeEvent state(this, changed);
        QAccessible::updateAccessibility(&state);
    }
    announceChildren();
}

void AccessibleScreen::announceChildren()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

namespace {

// The Tab stops under `item` that can take the focus now.
void collectTabStops(QQuickItem* item, QList<QQuickItem*>& found)
{
    const auto kids = item->childItems();
    for (QQuickItem* child : kids) {
        // A hidden or disabled item rules out its whole subtree, not just itself.
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab())
            found.append(child);
        collectTabStops(child, found);
    }
}

} // namespace

void AccessibleScreen::focusFirstControl()
{
    if (!QAccessible::isActive() || !window())
        return;
    // In reading order, top to bottom and then left to right: the order of declaration can put
    // a button drawn at the bottom first.
    QList<QQuickItem*> stops;
    QQuickItem* shown = readable();
    collectTabStops(shown ? shown : this, stops);
    QQuickItem* first = nullptr;
    QPointF firstAt;
    for (QQuickItem* stop : std::as_const(stops)) {
        const QPointF at = stop->mapToScene(QPointF(0, 0));
        // Tops within 8 pixels count as one row, where the leftmost wins. With a stop at (200,
        // 100), one at (20, 106) replaces it, being 6 pixels lower but further left; one at (20,
        // 120) does not.
        if (!first || at.y() < firstAt.y() - 8 ||
            (std::abs(at.y() - firstAt.y()) <= 8 && at.x() < firstAt.x())) {
            first = stop;
            firstAt = at;
        }
    }
    // Not a Tab focus: no focus ring for a pointer user; the reader hears it all the same.
    if (first)
        first->forceActiveFocus(Qt::OtherFocusReason);
}

} // namespace lunaroo
