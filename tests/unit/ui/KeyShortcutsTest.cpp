// Physical keys: the native code tables of each platform, the Qt-key fallback of synthetic
// events, and the press/repeat/release handling of KeyShortcuts.
#include "ui/KeyShortcuts.h"
#include "ui/MusicKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using P = PhysicalKey;

namespace {

// Checks the way from a key event to a game action: first the lookup from a native code or a Qt
// key to a PhysicalKey, then its position in a list of keys, and last the two handlers that turn
// presses into signals. KeyShortcuts reports positions in a row, MusicKeys the keys themselves and
// arrow steps. Both remember which keys are held, so one press gives one signal until a release or
// a loss of focus. Their handle() returns true for a key they keep and false for one that should
// travel on. Tests that rely on X11 codes are compiled for neither macOS nor Windows.
struct NativeCase {
    KeyPlatform platform;
    quint32 code;
    std::optional<PhysicalKey> key;
};

class NativeCodes : public testing::TestWithParam<NativeCase> {};

TEST_P(NativeCodes, MapToTheKeyAtThatPosition)
{
    // Both sides are optionals, so an unmapped code must give an empty one and not some default
    // key.
    EXPECT_EQ(ShortcutKeys::fromNativeCode(GetParam().platform, GetParam().code), GetParam().key);
}

// On evdev rows take 8 off first: 10 is evdev code 2, the key of digit 1. Code 3 lies below that
// offset, where an unsigned subtraction would wrap, and must give no key. On Windows the 0x100 bit
// has to take part in the lookup: 0x4D is keypad 6 but 0x14D the right arrow. On macOS the codes
// don't follow the digits, with 5 at 0x17 and 6 at 0x16, and 0x00 is the A key rather than a
// missing code.
INSTANTIATE_TEST_SUITE_P(
    Platforms, NativeCodes,
    testing::Values(
        // X11/Wayland: evdev + 8.
        NativeCase{KeyPlatform::evdev, 10, P::digit1},
        NativeCase{KeyPlatform::evdev, 18, P::digit9},
        NativeCase{KeyPlatform::evdev, 83, P::numpad4}, NativeCase{KeyPlatform::evdev, 52, P::keyZ},
        NativeCase{KeyPlatform::evdev, 61, P::slash}, NativeCase{KeyPlatform::evdev, 65, P::space},
        NativeCase{KeyPlatform::evdev, 38, std::nullopt}, // A
        // The music keyboard's other rows and the arrows.
        NativeCase{KeyPlatform::evdev, 24, P::keyQ},
        NativeCase{KeyPlatform::evdev, 47, P::semicolon},
        NativeCase{KeyPlatform::evdev, 21, P::equal}, NativeCase{KeyPlatform::evdev, 19, P::digit0},
        NativeCase{KeyPlatform::evdev, 113, P::arrowLeft},
        NativeCase{KeyPlatform::windows, 0x1B, P::bracketRight},
        NativeCase{KeyPlatform::windows, 0x14D, P::arrowRight},
        NativeCase{KeyPlatform::windows, 0x4D, P::numpad6},
        NativeCase{KeyPlatform::macos, 0x29, P::semicolon},
        NativeCase{KeyPlatform::macos, 0x7B, P::arrowLeft},
        NativeCase{KeyPlatform::evdev, 3, std::nullopt},
        // Windows set 1; 0x100 marks extended keys such as Home on the keypad's 7.
        NativeCase{KeyPlatform::windows, 0x02, P::digit1},
        NativeCase{KeyPlatform::windows, 0x47, P::numpad7},
        NativeCase{KeyPlatform::windows, 0x147, std::nullopt},
        NativeCase{KeyPlatform::windows, 0x35, P::slash},
        NativeCase{KeyPlatform::windows, 0x135, std::nullopt}, // keypad divide
        NativeCase{KeyPlatform::windows, 0x2C, P::keyZ},
        // macOS virtual key codes (ANSI positions).
        NativeCase{KeyPlatform::macos, 0x12, P::digit1},
        NativeCase{KeyPlatform::macos, 0x17, P::digit5},
        NativeCase{KeyPlatform::macos, 0x16, P::digit6},
        NativeCase{KeyPlatform::macos, 0x56, P::numpad4},
        NativeCase{KeyPlatform::macos, 0x06, P::keyZ},
        NativeCase{KeyPlatform::macos, 0x2C, P::slash},
        NativeCase{KeyPlatform::macos, 0x00, std::nullopt}));

TEST(ShortcutKeys, KeypadDigitsCountAsDigitsOnlyForTheDigitList)
{
    // Positions count from zero, so both keys for 4 give 3.
    EXPECT_EQ(ShortcutKeys::indexOf(P::numpad4, ShortcutKeys::digits()), 3);
    EXPECT_EQ(ShortcutKeys::indexOf(P::digit4, ShortcutKeys::digits()), 3);
    EXPECT_EQ(ShortcutKeys::indexOf(P::numpad4, ShortcutKeys::letterRow()), std::nullopt);
    // Slash ends the row as its tenth key, hence position 9.
    EXPECT_EQ(ShortcutKeys::indexOf(P::slash, ShortcutKeys::letterRow()), 9);
    EXPECT_EQ(ShortcutKeys::indexOf(P::keyZ, ShortcutKeys::digits()), std::nullopt);
}

TEST(ShortcutKeys, SyntheticEventsFallBackToTheQtKey)
{
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_3, Qt::NoModifier), P::digit3);
    // Qt gives both 3 keys the same key value; the keypad modifier alone tells them apart.
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_3, Qt::KeypadModifier), P::numpad3);
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_Comma, Qt::NoModifier), P::comma);
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_Q, Qt::NoModifier), P::keyQ);
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_Left, Qt::NoModifier), P::arrowLeft);
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_A, Qt::NoModifier), std::nullopt);
}

#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
// The literals are X11 codes, which is why other platforms skip this test: 10 - 8 is evdev 2, the
// first digit, and 52 - 8 is 44, the key at the US Z. The Qt key in each event disagrees on
// purpose, so a lookup that tried it first would fail.
TEST(ShortcutKeys, NativeCodeWinsOverTheLayoutsKey)
{
    // The key left of "2" on a French keyboard types "&" but is still the first digit.
    const QKeyEvent azerty(QEvent::KeyPress, Qt::Key_Ampersand, Qt::NoModifier, 10, 0, 0,
                           QStringLiteral("&"));
    EXPECT_EQ(ShortcutKeys::of(azerty), P::digit1);
    // On a German keyboard the key typing "Y" sits where Z is on a US one.
    const QKeyEvent qwertz(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, 52, 0, 0);
    EXPECT_EQ(ShortcutKeys::of(qwertz), P::keyZ);
}
#endif

// Sends events without a native code, so the keys are found through the Qt-key fallback and the
// tests run the same on each platform. The return value of press and release is that of handle().
class Shortcuts : public testing::Test {
protected:
    bool press(int key, bool repeat = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
        return shortcuts.handle(&event);
    }
    bool release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers);
        return shortcuts.handle(&event);
    }

    // Must stay above the spies, whose initialisers connect to it.
    KeyShortcuts shortcuts;
    QSignalSpy triggered{&shortcuts, &KeyShortcuts::triggered};
    QSignalSpy space{&shortcuts, &KeyShortcuts::spaceTriggered};
};

TEST_F(Shortcuts, HoldingAKeyTriggersOnceUntilReleased)
{
    EXPECT_TRUE(press(Qt::Key_2));
    // An auto-repeat is still consumed, so it can't reach the screen behind, but it gives no
    // signal.
    EXPECT_TRUE(press(Qt::Key_2, true));
    // A second press without the repeat flag must be caught too; the handler has to remember the
    // held key and not just trust the flag.
    EXPECT_TRUE(press(Qt::Key_2));
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), 1);
    // The release is let through, yet it also clears the held key, so the next press triggers
    // again.
    EXPECT_FALSE(release(Qt::Key_2));
    EXPECT_TRUE(press(Qt::Key_2));
    EXPECT_EQ(triggered.size(), 2);
}

TEST_F(Shortcuts, KeysHeldWhenTheFocusWentAreForgotten)
{
    // The release went to whatever had the focus then; the next press is a new press.
    EXPECT_TRUE(press(Qt::Key_2));
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // Delivered before sendEvent returns, so the held keys are gone by the next press. Without
    // that, key 2 would count as held for good.
    QCoreApplication::sendEvent(&shortcuts, &focusOut);
    EXPECT_TRUE(press(Qt::Key_2));
    EXPECT_EQ(triggered.size(), 2);
}

TEST_F(Shortcuts, KeysBeyondTheCountAreSwallowed)
{
    // Positions 0 to 2 remain. Key 6 is position 5, consumed without a signal; key 3 is position
    // 2, the last that triggers.
    shortcuts.setCount(3);
    EXPECT_TRUE(press(Qt::Key_6));
    EXPECT_TRUE(press(Qt::Key_3));
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), 2);
}

TEST_F(Shortcuts, KeypadWorksForDigitsAndNotForInstruments)
{
    EXPECT_TRUE(press(Qt::Key_4, false, Qt::KeypadModifier));
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), 3);
    shortcuts.setKeys(KeyShortcuts::LetterRow);
    // With the letter row chosen, keypad digits are in no list, so the event goes on.
    EXPECT_FALSE(press(Qt::Key_5, false, Qt::KeypadModifier));
    EXPECT_TRUE(press(Qt::Key_Slash));
    // The second signal is the slash, which also shows that the refused keypad key sent none.
    EXPECT_EQ(triggered.at(1).at(0).toInt(), 9);
}

TEST_F(Shortcuts, SpaceNeedsASpaceAction)
{
    // This refused press gets no release. It must not be remembered as held, or the press after
    // setHasSpaceAction would stay silent.
    EXPECT_FALSE(press(Qt::Key_Space));
    EXPECT_EQ(space.size(), 0);
    shortcuts.setHasSpaceAction(true);
    EXPECT_TRUE(press(Qt::Key_Space));
    // Space follows the same rule as the digits: the repeat is consumed and the count stays at
    // one.
    EXPECT_TRUE(press(Qt::Key_Space, true));
    EXPECT_EQ(space.size(), 1);
}

TEST_F(Shortcuts, UnmappedKeysGoOnToTheScreen)
{
    // False lets the event travel on, which Escape needs in order to reach whatever goes back.
    EXPECT_FALSE(press(Qt::Key_A));
    EXPECT_FALSE(press(Qt::Key_Escape));
    EXPECT_EQ(triggered.size(), 0);
}

} // namespace

namespace {

// Takes a plain evdev code and adds the X11 offset. Key_unknown leaves the Qt-key fallback nothing
// to find, so a match can only come from the native code.
QKeyEvent keyEvent(QEvent::Type type, quint32 evdev, bool autoRepeat = false)
{
    return QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, evdev + 8, 0, 0, QString(), autoRepeat);
}

} // namespace

#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
TEST(MusicKeys, NotesArrowsAndSpaceOncePerPressOthersGoOn)
{
    MusicKeys keys;
    QSignalSpy notes(&keys, &MusicKeys::notePressed);
    QSignalSpy arrows(&keys, &MusicKeys::arrowPressed);
    QSignalSpy spaces(&keys, &MusicKeys::spaceTriggered);

    auto press = keyEvent(QEvent::KeyPress, 16); // Q
    auto repeat = keyEvent(QEvent::KeyPress, 16, true);
    auto release = keyEvent(QEvent::KeyRelease, 16);
    EXPECT_TRUE(keys.handle(&press));
    EXPECT_TRUE(keys.handle(&repeat));
    // The same event object again, without a repeat flag, stands for a press whose release hasn't
    // come.
    EXPECT_TRUE(keys.handle(&press)); // still held
    EXPECT_FALSE(keys.handle(&release));
    EXPECT_TRUE(keys.handle(&press));
    // Of the four presses so far, the first and the one after the release count; the repeat and
    // the press while held don't.
    EXPECT_EQ(notes.count(), 2);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&keys, &focusOut);
    EXPECT_TRUE(keys.handle(&press)); // forgotten with the focus
    EXPECT_EQ(notes.count(), 3);
    // The signal carries the PhysicalKey value, not a position in a row as KeyShortcuts sends.
    EXPECT_EQ(notes.first().first().toInt(), static_cast<int>(PhysicalKey::keyQ));

    // Codes 105 and 106 become 113 and 114 with the offset. The signal carries a step, -1 for left
    // and 1 for right.
    auto left = keyEvent(QEvent::KeyPress, 105);
    auto right = keyEvent(QEvent::KeyPress, 106);
    EXPECT_TRUE(keys.handle(&left));
    EXPECT_TRUE(keys.handle(&right));
    EXPECT_EQ(arrows.count(), 2);
    EXPECT_EQ(arrows.at(0).first().toInt(), -1);
    EXPECT_EQ(arrows.at(1).first().toInt(), 1);

    // Space only with an action; A, digit 1 and Escape are the rest of the app's.
    auto space = keyEvent(QEvent::KeyPress, 57);
    EXPECT_FALSE(keys.handle(&space));
    keys.setHasSpaceAction(true);
    // Triggers although the refused press before it had no release, so a press that was passed on
    // isn't kept as held.
    EXPECT_TRUE(keys.handle(&space));
    EXPECT_EQ(spaces.count(), 1);
    for (const quint32 other : {30u, 2u, 1u}) {
        auto event = keyEvent(QEvent::KeyPress, other);
        EXPECT_FALSE(keys.handle(&event)) << other;
    }
}
#endif
