// The window's place between runs: the stored text, keeping a stored frame on today's screens,
// and a real window restored, switched to full screen with F11 and stored again.
#include "app/WindowPlacement.h"
#include "preferences/Preferences.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;

TEST(WindowStateText, ReadsWhatItWritesAndRefusesAnythingElse)
{
    const WindowState state{QRect(-40, 30, 1024, 700), true};
    EXPECT_EQ(parseWindowState(windowStateText(state)), state);

    for (const char* text :
         {"", "{", "[]", "null", R"({"x":0,"y":0,"width":0,"height":10})",
          R"({"x":0,"y":0,"width":800})", R"({"x":"0","y":0,"width":800,"height":600})",
          R"({"x":0,"y":0,"width":1e12,"height":600})",
          R"({"x":0,"y":0,"width":800,"height":-600})"})
        EXPECT_FALSE(parseWindowState(QString::fromUtf8(text))) << text;
    // A missing or odd full-screen flag is a plain window.
    EXPECT_EQ(parseWindowState(R"({"x":1,"y":2,"width":800,"height":600,"fullScreen":"yes"})"),
              (WindowState{QRect(1, 2, 800, 600), false}));
}

TEST(PlaceOnScreens, KeepsAStoredFrameOnAScreenThatExists)
{
    const QList<QRect> twoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize minimum(480, 400);
    struct Case {
        const char* what;
        QRect stored;
        QRect placed;
    };
    const Case cases[] = {
        {"as it was on the first", QRect(100, 80, 1280, 800), QRect(100, 80, 1280, 800)},
        {"as it was on the second", QRect(2000, 100, 1000, 700), QRect(2000, 100, 1000, 700)},
        {"a screen that is gone: centred on the first", QRect(4000, 100, 1280, 800),
         QRect(320, 140, 1280, 800)},
        {"too big: the screen's size", QRect(0, 0, 3000, 2000), QRect(0, 0, 1920, 1080)},
        {"too small: the minimum", QRect(10, 10, 100, 100), QRect(10, 10, 480, 400)},
        {"half off the edge: pulled back", QRect(1500, 600, 800, 600), QRect(1120, 480, 800, 600)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnScreens(c.stored, twoScreens, minimum), c.placed) << c.what;
}

TEST(FirstPlacement, FitsTheFirstWindowToItsScreenAndCentresIt)
{
    const QSize wanted(1280, 800);
    const QSize minimum(480, 400);
    const QMargins titleBar(1, 30, 1, 1);
    struct Case {
        const char* what;
        QRect screen;
        QMargins frame;
        QRect placed;
    };
    const Case cases[] = {
        {"a large screen: as asked, centred",
         QRect(0, 0, 1920, 1080),
         {},
         QRect(320, 140, 1280, 800)},
        {"the second screen", QRect(1920, 0, 1920, 1080), {}, QRect(2240, 140, 1280, 800)},
        {"800x600: the whole screen", QRect(0, 0, 800, 600), {}, QRect(0, 0, 800, 600)},
        {"a panel at the top", QRect(0, 24, 800, 576), {}, QRect(0, 24, 800, 576)},
        {"the frame fits too", QRect(0, 0, 800, 600), titleBar, QRect(1, 30, 798, 569)},
        {"smaller than the minimum: the title bar stays on it",
         QRect(0, 0, 400, 300),
         {},
         QRect(0, 0, 480, 400)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstPlacement(wanted, c.screen, c.frame, minimum), c.placed) << c.what;
}

// A window manager's frame comes after the window was placed: the window is placed again so
// that the title bar and the bottom edge are both on the screen.
TEST(WindowPlacement, AFrameKnownLateStillFitsTheScreen)
{
    const QSize minimum(480, 400);
    const QMargins titleBar(1, 25, 1, 1);
    struct Case {
        const char* what;
        QRect window;
        QMargins frame;
        QRect screen;
        QRect placed;
    };
    const Case cases[] = {
        {"the whole screen, framed: the bottom 25 px came back", QRect(0, 0, 1280, 800), titleBar,
         QRect(0, 0, 1280, 800), QRect(1, 25, 1278, 774)},
        {"800x600 under a panel", QRect(0, 24, 800, 576), titleBar, QRect(0, 24, 800, 576),
         QRect(1, 49, 798, 550)},
        {"already fits with its frame", QRect(100, 100, 640, 480), titleBar, QRect(0, 0, 1280, 800),
         QRect(100, 100, 640, 480)},
        {"past the right edge: moved, not shrunk", QRect(900, 100, 640, 480), titleBar,
         QRect(0, 0, 1280, 800), QRect(639, 100, 640, 480)},
        {"no frame: nothing to do",
         QRect(0, 0, 1280, 800),
         {},
         QRect(0, 0, 1280, 800),
         QRect(0, 0, 1280, 800)},
        {"a screen below the minimum: the title bar stays on it", QRect(0, 0, 480, 400), titleBar,
         QRect(0, 0, 400, 300), QRect(1, 25, 480, 400)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitFrameOnScreen(c.window, c.frame, c.screen, minimum), c.placed) << c.what;
}

TEST(WindowPlacement, TheFirstWindowFitsTheScreenItOpensOn)
{
    test::TempFolder folder;
    auto preferences = test::temporaryPreferences(folder);
    QQuickWindow window;
    window.setMinimumSize(QSize(480, 400));
    window.resize(1280, 800);
    window.show();
    WindowPlacement placement(&window, preferences);
    placement.restore();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << screen.width() << 'x' << screen.height();
    EXPECT_EQ(window.geometry().center(), screen.center());
}

TEST(WindowPlacement, RestoresTheFrameAndF11SwitchesFullScreenAndBack)
{
    test::TempFolder folder;
    auto preferences = test::temporaryPreferences(folder);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect stored(screen.x() + 20, screen.y() + 30, 640, 480);
    preferences->setString(WindowPlacement::storageKey,
                           windowStateText(WindowState{stored, false}));

    QQuickWindow window;
    window.resize(1280, 800);
    WindowPlacement placement(&window, preferences);
    placement.restore();
    window.show();
    EXPECT_EQ(window.geometry(), stored);

    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_TRUE(window.windowStates() & Qt::WindowFullScreen);
    QTRY_VERIFY2_WITH_TIMEOUT(
        parseWindowState(preferences->getString(WindowPlacement::storageKey).value_or(""))
            ->fullScreen,
        "stored full screen", 3000);
    // The frame to come back to is the plain window's, not the full screen's.
    EXPECT_EQ(parseWindowState(*preferences->getString(WindowPlacement::storageKey))->geometry,
              stored);

    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_FALSE(window.windowStates() & Qt::WindowFullScreen);
    QTRY_VERIFY2_WITH_TIMEOUT(
        !parseWindowState(preferences->getString(WindowPlacement::storageKey).value_or(""))
             ->fullScreen,
        "stored plain", 3000);
}

TEST(WindowPlacement, AnUnreadableStoredPlaceIsLoggedAndPlacedAsAtTheFirstStart)
{
    test::TempFolder folder;
    auto preferences = test::temporaryPreferences(folder);
    preferences->setString(WindowPlacement::storageKey, QStringLiteral("{not json"));
    QQuickWindow window;
    window.resize(500, 420);
    test::LogCapture log;
    WindowPlacement placement(&window, preferences);
    placement.restore();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.size(), QSize(500, 420).boundedTo(screen.size()));
    EXPECT_EQ(window.geometry().center(), screen.center());
    EXPECT_EQ(log.count(QStringLiteral("posizione salvata illeggibile")), 1);
}
