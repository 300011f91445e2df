// Follows the window's focused item and lies over it, for the ring drawn by its children: shown
// only while `active` (the keyboard is in use) and the focused item is one Tab stops on.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace lunaroo {

class FocusRing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The corner radius of the focused item's background (0 when it has none).
    Q_PROPERTY(qreal targetRadius READ targetRadius NOTIFY targetChanged)
    Q_PROPERTY(QQuickItem* target READ target NOTIFY targetChanged)

public:
    explicit FocusRing(QQuickItem* parent = nullptr);

    bool active() const { return active_; }
    void setActive(bool active);
    qreal targetRadius() const { return targetRadius_; }
    QQuickItem* target() const { return target_; }

Q_SIGNALS:
    void activeChanged();
    void targetChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow();

    bool active_ = false;
    qreal targetRadius_ = 0;
    QPointer<QQuickItem> target_;
    QMetaObject::Connection focusChanged_;
    QMetaObject::Connection frame_;
};

} // namespace lunaroo
