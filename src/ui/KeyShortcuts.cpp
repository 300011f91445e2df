#include "KeyShortcuts.h"

#include <QKeyEvent>

namespace lunaroo {

KeyShortcuts::KeyShortcuts(QQuickItem* parent) : KeyFocusItem(parent) {}

void KeyShortcuts::setKeys(KeyList keys)
{
    if (keys == keys_)
        return;
    keys_ = keys;
    Q_EMIT keysChanged();
}

void KeyShortcuts::setCount(int count)
{
    if (count == count_)
        return;
    count_ = count;
    Q_EMIT countChanged();
}

void KeyShortcuts::setHasSpaceAction(bool has)
{
    if (has == hasSpaceAction_)
        return;
    hasSpaceAction_ = has;
    Q_EMIT hasSpaceActionChanged();
}

bool KeyShortcuts::handle(QKeyEvent* event)
{
    const std::optional<PhysicalKey> key = ShortcutKeys::of(*event);
    if (event->type() == QEvent::KeyRelease) {
        if (key && !event->isAutoRepeat())
            held_.remove(*key);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    if (event->isAutoRepeat() || (key && held_.contains(*key)))
        return true;
    if (!key)
        return false;
    if (*key == PhysicalKey::space && hasSpaceAction_) {
        held_.insert(*key);
        Q_EMIT spaceTriggered();
        return true;
    }
    const auto& list = keys_ == Digits ? ShortcutKeys::digits() : ShortcutKeys::letterRow();
    const std::optional<int> position = ShortcutKeys::indexOf(*key, list);
    if (!position)
        return false;
    if (count_ < 0 || *position < count_) {
        held_.insert(*key);
        Q_EMIT triggered(*position);
    }
    return true;
}

} // namespace lunaroo
