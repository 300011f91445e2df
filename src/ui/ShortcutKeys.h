// Keys by their physical position, so that the same places on the keyboard choose the same
// things on any layout (AZERTY digits need Shift; a QWERTZ "Z" sits elsewhere).
#pragma once

#include "input/PhysicalKey.h"

#include <QList>
#include <QtGlobal>
#include <optional>

class QKeyEvent;

namespace lunaroo {

// Where the native code of a key event comes from.
enum class KeyPlatform {
    evdev,   // X11 and Wayland: XKB keycodes, the kernel's evdev code + 8
    windows, // set-1 scan codes, 0x100 marking the extended (E0) keys
    macos,   // the Carbon virtual key codes (kVK_*), positions on an ANSI keyboard
};

namespace ShortcutKeys {

const QList<PhysicalKey>& digits();
const QList<PhysicalKey>& numericKeypad();
const QList<PhysicalKey>& letterRow();

// The position of key in keys; keypad digits count as the digits of the main row.
std::optional<int> indexOf(PhysicalKey key, const QList<PhysicalKey>& keys);

std::optional<PhysicalKey> fromNativeCode(KeyPlatform platform, quint32 code);
// Only for events without a native code (synthetic events): the layout's key.
std::optional<PhysicalKey> fromQtKey(int key, Qt::KeyboardModifiers modifiers);
// The physical key of an event on the platform the app is built for.
std::optional<PhysicalKey> of(const QKeyEvent& event);

} // namespace ShortcutKeys

} // namespace lunaroo
