// Physical keys: the native code tables of each platform, the Qt-key fallback of synthetic
// events, and the press/repeat/release handling of KeyShortcuts.
#include "ui/KeyShortcuts.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using P = PhysicalKey;

namespace {

struct NativeCase {
    KeyPlatform platform;
    quint32 code;
    std::optional<PhysicalKey> key;
};

class NativeCodes : public testing::TestWithParam<NativeCase> {};

TEST_P(NativeCodes, MapToTheKeyAtThatPosition)
{
    EXPECT_EQ(ShortcutKeys::fromNativeCode(GetParam().platform, GetParam().code), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, NativeCodes,
    testing::Values(
        // X11/Wayland: evdev + 8.
        NativeCase{KeyPlatform::evdev, 10, P::digit1},
        NativeCase{KeyPlatform::evdev, 18, P::digit9},
        NativeCase{KeyPlatform::evdev, 83, P::numpad4}, NativeCase{KeyPlatform::evdev, 52, P::keyZ},
        NativeCase{KeyPlatform::evdev, 61, P::slash}, NativeCase{KeyPlatform::evdev, 65, P::space},
        NativeCase{KeyPlatform::evdev, 38, std::nullopt}, // A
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
    EXPECT_EQ(ShortcutKeys::indexOf(P::numpad4, ShortcutKeys::digits()), 3);
    EXPECT_EQ(ShortcutKeys::indexOf(P::digit4, ShortcutKeys::digits()), 3);
    EXPECT_EQ(ShortcutKeys::indexOf(P::numpad4, ShortcutKeys::letterRow()), std::nullopt);
    EXPECT_EQ(ShortcutKeys::indexOf(P::slash, ShortcutKeys::letterRow()), 9);
    EXPECT_EQ(ShortcutKeys::indexOf(P::keyZ, ShortcutKeys::digits()), std::nullopt);
}

TEST(ShortcutKeys, SyntheticEventsFallBackToTheQtKey)
{
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_3, Qt::NoModifier), P::digit3);
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_3, Qt::KeypadModifier), P::numpad3);
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_Comma, Qt::NoModifier), P::comma);
    EXPECT_EQ(ShortcutKeys::fromQtKey(Qt::Key_A, Qt::NoModifier), std::nullopt);
}

#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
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

    KeyShortcuts shortcuts;
    QSignalSpy triggered{&shortcuts, &KeyShortcuts::triggered};
    QSignalSpy space{&shortcuts, &KeyShortcuts::spaceTriggered};
};

TEST_F(Shortcuts, HoldingAKeyTriggersOnceUntilReleased)
{
    EXPECT_TRUE(press(Qt::Key_2));
    EXPECT_TRUE(press(Qt::Key_2, true));
    EXPECT_TRUE(press(Qt::Key_2));
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(release(Qt::Key_2));
    EXPECT_TRUE(press(Qt::Key_2));
    EXPECT_EQ(triggered.size(), 2);
}

TEST_F(Shortcuts, KeysBeyondTheCountAreSwallowed)
{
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
    EXPECT_FALSE(press(Qt::Key_5, false, Qt::KeypadModifier));
    EXPECT_TRUE(press(Qt::Key_Slash));
    EXPECT_EQ(triggered.at(1).at(0).toInt(), 9);
}

TEST_F(Shortcuts, SpaceNeedsASpaceAction)
{
    EXPECT_FALSE(press(Qt::Key_Space));
    EXPECT_EQ(space.size(), 0);
    shortcuts.setHasSpaceAction(true);
    EXPECT_TRUE(press(Qt::Key_Space));
    EXPECT_TRUE(press(Qt::Key_Space, true));
    EXPECT_EQ(space.size(), 1);
}

TEST_F(Shortcuts, UnmappedKeysGoOnToTheScreen)
{
    EXPECT_FALSE(press(Qt::Key_A));
    EXPECT_FALSE(press(Qt::Key_Escape));
    EXPECT_EQ(triggered.size(), 0);
}

} // namespace
