/*
 * Sorts key events into arrow, space and note signals, with held_ remembering which keys are down
 * so that a press signals once until its release or keysLetGo clears it.
 */
#include "MusicKeys.h"

#include "ShortcutKeys.h"
#include "music/KeyboardMapping.h"

#include <QKeyEvent>

namespace lunaroo {

MusicKeys::MusicKeys(QQuickItem* parent) : KeyFocusItem(parent) {}

void MusicKeys::setHasSpaceAction(bool has)
{
    if (has == hasSpaceAction_)
        return;
    hasSpaceAction_ = has;
    Q_EMIT hasSpaceActionChanged();
}

bool MusicKeys::handle(QKeyEvent* event)
{
    const std::optional<PhysicalKey> key = ShortcutKeys::of(*event);
    if (event->type() == QEvent::KeyRelease) {
        // An auto-repeat release arrives while the key is still down; forgetting the key then
        // would let the next press signal again.
        if (key && !event->isAutoRepeat())
            held_.remove(*key);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !key)
        return false;
    const bool arrow = *key == PhysicalKey::arrowLeft || *key == PhysicalKey::arrowRight;
    const bool space = *key == PhysicalKey::space && hasSpaceAction_;
    const bool note = keyboard::midiFor(*key, 0).has_value();
    if (!arrow && !space && !note)
        return false;
    // Claimed without a signal, so a held key's repeats count as handled.
    if (event->isAutoRepeat() || held_.contains(*key))
        return true;
    held_.insert(*key);
    if (arrow)
        Q_EMIT arrowPressed(*key == PhysicalKey::arrowLeft ? -1 : 1);
    else if (space)
        Q_EMIT spaceTriggered();
    else
        Q_EMIT notePressed(static_cast<int>(*key));
    return true;
}

} // namespace lunaroo
