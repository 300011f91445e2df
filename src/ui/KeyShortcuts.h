// Wraps a screen's content and turns physical keys into positions: digits choose the first nine
// choices, the lower letter row plays instrument keys, the space bar runs the main action. A key
// triggers once per press; holding it never repeats.
#pragma once

#include "KeyFocusItem.h"
#include "ShortcutKeys.h"

#include <QSet>

namespace lunaroo {

class KeyShortcuts : public lunaroo::KeyFocusItem {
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

    bool handle(QKeyEvent* event) override;

Q_SIGNALS:
    void triggered(int position);
    void spaceTriggered();
    void keysChanged();
    void countChanged();
    void hasSpaceActionChanged();

protected:
    void keysLetGo() override { held_.clear(); }

private:
    KeyList keys_ = Digits;
    int count_ = -1;
    bool hasSpaceAction_ = false;
    QSet<PhysicalKey> held_;
};

} // namespace lunaroo
