// An item that takes the keyboard focus whenever it is shown, and hands its key presses and
// releases to `handle`: the base of the screens' key handlers.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

class QKeyEvent;

namespace lunaroo {

class KeyFocusItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the key handlers")
public:
    explicit KeyFocusItem(QQuickItem* parent = nullptr);

    // The handling of one key event; true when handled (the event stops here).
    virtual bool handle(QKeyEvent* event) = 0;

protected:
    // The focus or the window went away: the releases of the keys held now go elsewhere, so
    // a handler that remembers held keys forgets them here.
    virtual void keysLetGo() {}

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void takeFocusWhenShown();
    void watchWindow();

    QMetaObject::Connection windowActive_;
};

} // namespace lunaroo
