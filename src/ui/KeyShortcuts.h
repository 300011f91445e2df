// Wraps a screen's content and turns physical keys into positions: digits choose the first nine
// choices, the lower letter row plays instrument keys, the space bar runs the main action. A key
// triggers once per press; holding it never repeats.
#pragma once

#include "ShortcutKeys.h"

#include <QQuickItem>
#include <QSet>

namespace lunaroo {

class KeyShortcuts : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KeyList keys READ keys WRITE setKeys NOTIFY keysChanged)
    // Only positions below count trigger; -1 for no limit.
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(bool hasSpaceAction READ hasSpaceAction WRITE setHasSpaceAction NOTIFY
                   hasSpaceActionChanged)

public:
    enum KeyList { Digits, LetterRow };
    Q_ENUM(KeyList)

    explicit KeyShortcuts(QQuickItem* parent = nullptr);

    KeyList keys() const { return keys_; }
    void setKeys(KeyList keys);
    int count() const { return count_; }
    void setCount(int count);
    bool hasSpaceAction() const { return hasSpaceAction_; }
    void setHasSpaceAction(bool has);

    // The handling of one key event; true when handled.
    bool handle(QKeyEvent* event);

Q_SIGNALS:
    void triggered(int position);
    void spaceTriggered();
    void keysChanged();
    void countChanged();
    void hasSpaceActionChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void takeFocusWhenShown();

    KeyList keys_ = Digits;
    int count_ = -1;
    bool hasSpaceAction_ = false;
    QSet<PhysicalKey> held_;
};

} // namespace lunaroo
