// Moving with the keyboard: the nearest item on each side of a grid, the focus ring's contrast
// on every background, and the keys in a small scene (Enter, arrows, a game's space bar and
// digits, Escape, and the keyboard-in-use flag).
#include "ui/KeyboardNavigation.h"
#include "app/theme/Palette.h"
#include "app/theme/Theme.h"
#include "ui/Backgrounds.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lunaroo;
using D = KeyboardNavigation::Direction;

namespace {

// Three tiles of 100 in a row with 20 between, and a shorter second row centred under them.
const QList<QRectF> grid{
    {0, 0, 100, 100},    {120, 0, 100, 100},   {240, 0, 100, 100}, // 0 1 2
    {60, 120, 100, 100}, {180, 120, 100, 100},                     //  3 4
};

// Both numbers count tiles in the full grid, not in the list the search receives, from which the
// starting tile is missing.
struct Move {
    int from;
    D direction;
    int to; // -1: nothing on that side
};

class GridMoves : public testing::TestWithParam<Move> {};

TEST_P(GridMoves, GoToTheNearestTileOnThatSide)
{
    // The starting tile is taken out of a copy, since it must not be found as its own neighbour.
    QList<QRectF> others = grid;
    const QRectF from = others.takeAt(GetParam().from);
    const int found = KeyboardNavigation::nearestRect(from, GetParam().direction, others);
    // Taking a tile out shifts the later ones down by one. From 1 to the right, tile 2 is found at
    // index 1; from 2 to the left, tile 1 keeps its index. A negative target stays -1.
    const int expected = GetParam().to < 0                 ? -1
                         : GetParam().to > GetParam().from ? GetParam().to - 1
                                                           : GetParam().to;
    EXPECT_EQ(found, expected);
}

// Some moves are ties, settled by the order of the list. Below tile 1, whose centre is at x 170,
// tiles 3 and 4 have theirs at 110 and 230, both 60 away, and 3 is expected. Tile 4 going up lies
// likewise between 1 and 2 and takes 1. Reordering the grid or the search loop would change these
// results.
INSTANTIATE_TEST_SUITE_P(Grid, GridMoves,
                         testing::Values(Move{0, D::right, 1}, Move{1, D::right, 2},
                                         Move{2, D::right, -1}, Move{0, D::left, -1},
                                         Move{2, D::left, 1}, Move{0, D::down, 3},
                                         Move{1, D::down, 3}, Move{2, D::down, 4},
                                         Move{3, D::up, 0}, Move{4, D::up, 1}, Move{3, D::right, 4},
                                         Move{4, D::down, -1}, Move{0, D::up, -1}));

// Relative luminance as WCAG defines it: each channel is made linear, then weighted by how bright
// it looks. The weights add up to 1, so black gives 0 and white 1. Alpha is left out.
double luminance(const QColor& colour)
{
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The WCAG ratio, from 1 for equal colours to (1 + 0.05) / (0 + 0.05) = 21 for white on black.
// Taking max and min makes the order of the arguments irrelevant.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FocusRing, OneOfItsBandsStandsOutOnEveryBackground)
{
    Theme theme;
    const QColor ring = theme.property("focusRing").value<QColor>();
    const QColor halo = theme.property("focusHalo").value<QColor>();
    EXPECT_GE(theme.property("focusRingWidth").toInt(), 3);
    // The two bands apart from each other, so the ring shows wherever it lies.
    EXPECT_GE(contrast(ring, halo), 3.0);
    // The last colour is partly transparent, but luminance() reads red, green and blue alone, so
    // it is measured as if opaque.
    QList<QColor> backgrounds{theme.background(), theme.surface(), theme.primary(),
                              theme.primaryContainer(), QColor::fromRgba(0xF21B1B33)};
    for (QRgb colour : {palette::berry, palette::sky, palette::sun, palette::leaf, palette::lilac,
                        palette::tangerine, palette::cream, palette::ink})
        backgrounds.append(QColor::fromRgba(colour));
    Backgrounds table;
    // Each stop of a gradient is judged as a background of its own, so a new background is covered
    // as soon as its id is in the table.
    for (const QString& id : table.ids()) {
        for (const QVariant& stop : table.gradient(id))
            backgrounds.append(stop.value<QColor>());
    }
    // One band at 3 to 1 is enough, hence the larger of the two ratios. A background that defeats
    // the ring has to be carried by the halo.
    for (const QColor& background : std::as_const(backgrounds))
        EXPECT_GE(std::max(contrast(ring, background), contrast(halo, background)), 3.0)
            << background.name().toStdString();
}

// A game screen in miniature: two buttons inside the game's keys, and a back button.
constexpr const char* scene = R"(
import QtQuick
import QtQuick.Controls.Basic
import Lunaroo

Window {
    property int clicks: 0
    property int backs: 0
    property int spaces: 0
    property int chosen: -1
    width: 400
    height: 300
    visible: true

    Button { objectName: "backButton"; x: 10; y: 10; width: 60; height: 40; text: "Back"
             onClicked: backs++ }
    KeyShortcuts {
        anchors.fill: parent
        anchors.topMargin: 60
        hasSpaceAction: true
        onSpaceTriggered: spaces++
        onTriggered: position => chosen = position
        Button { objectName: "first"; x: 10; y: 40; width: 80; height: 40; text: "One"
                 onClicked: clicks++ }
        Button { objectName: "second"; x: 200; y: 40; width: 80; height: 40; text: "Two" }
    }
    Popup { objectName: "popup"; modal: true; focus: true; width: 100; height: 100 }
    Button { objectName: "card"; focusPolicy: Qt.NoFocus; x: 300; y: 200; width: 80; height: 80
             topInset: 6; bottomInset: 6; leftInset: 6; rightInset: 6 }
}
)";

// Loads the small scene in a real window and types into it, with a KeyboardNavigation alive beside
// it. Each test starts with the focus on the button named first.
class KeysInAScene : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the component is loaded, or the scene's import of Lunaroo isn't
        // looked up in the resources.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The address is a base for relative paths and error messages; the text comes from the
        // string, so no such file is needed.
        component.setData(scene, QUrl(QStringLiteral("file:///scene.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        // Keys and focus need a window that is really shown, so the wait comes before activation
        // and focus.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->requestActivate();
        item(QStringLiteral("first"))->forceActiveFocus(Qt::TabFocusReason);
    }

    // Searches depth first through the visual children, from the window's content when no start is
    // given, and returns null if no item has the name. A Popup isn't an item itself, so it can't
    // be found this way.
    QQuickItem* item(const QString& name, QQuickItem* from = nullptr) const
    {
        from = from ? from : window->contentItem();
        if (from->objectName() == name)
            return from;
        const auto children = from->childItems();
        for (QQuickItem* child : children) {
            if (QQuickItem* found = item(name, child))
                return found;
        }
        return nullptr;
    }
    QString focused() const
    {
        return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString();
    }
    int count(const char* name) const { return window->property(name).toInt(); }
    void key(Qt::Key k) { QTest::keyClick(window.get(), k); }

    // The order matters: navigation exists before the scene is built, and on the way out the
    // window goes first, then the engine that made it, then navigation.
    KeyboardNavigation navigation;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(KeysInAScene, EnterPressesTheFocusedButtonAndArrowsMoveTheFocus)
{
    key(Qt::Key_Return);
    EXPECT_EQ(count("clicks"), 1);
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), QStringLiteral("second"));
    // The card lies further right but has Qt.NoFocus, so it must not be taken as a target.
    key(Qt::Key_Right); // nothing further on that side
    EXPECT_EQ(focused(), QStringLiteral("second"));
    // The back button is outside the KeyShortcuts item, so the search has to cross from one parent
    // to another.
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), QStringLiteral("backButton"));
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("first"));
}

TEST_F(KeysInAScene, TheGameKeepsItsSpaceBarAndDigitsWhereverTheFocusIs)
{
    // A focused Button would take Space as a click. Here the game must get it first, so spaces
    // rises and clicks stays at 0.
    key(Qt::Key_Space);
    EXPECT_EQ(count("spaces"), 1);
    EXPECT_EQ(count("clicks"), 0);
    key(Qt::Key_2);
    // Digit 2 is reported as position 1, counted from zero, and choosing by digit leaves the focus
    // where it was.
    EXPECT_EQ(count("chosen"), 1);
    EXPECT_EQ(focused(), QStringLiteral("first"));
}

TEST_F(KeysInAScene, EscapeGoesBackUnlessAPopupIsOpen)
{
    key(Qt::Key_Escape);
    EXPECT_EQ(count("backs"), 1);

    QObject* popup = window->findChild<QObject*>(QStringLiteral("popup"));
    ASSERT_TRUE(popup);
    // Called by name through the meta-object, since the scene's popup is known here just as a
    // QObject.
    QMetaObject::invokeMethod(popup, "open");
    // The popup counts as opened once its enter transition is done, so Escape is held back until
    // then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }));
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }));
    // Still 1 from the first Escape: the second closed the popup and must not press the back
    // button as well.
    EXPECT_EQ(count("backs"), 1);
}

TEST_F(KeysInAScene, TheRingFramesWhatIsDrawnNotTheMarginAroundIt)
{
    // The rectangle is in the item's own coordinates. The card is 80 wide with insets of 6 on both
    // sides, so 80 - 6 - 6 = 68 starting at 6; a button without insets gives its full size from 0,
    // wherever it stands.
    EXPECT_EQ(KeyboardNavigation::areaOf(item(QStringLiteral("card"))), QRectF(6, 6, 68, 68));
    EXPECT_EQ(KeyboardNavigation::areaOf(item(QStringLiteral("first"))), QRectF(0, 0, 80, 40));
}

TEST_F(KeysInAScene, TheRingShowsOnlyWhileTheKeyboardIsInUse)
{
    key(Qt::Key_Tab);
    EXPECT_TRUE(navigation.inUse());
    // The point is near the corner of the 400 by 300 window, clear of each button: the card ends
    // at 380 by 280.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(390, 290));
    EXPECT_FALSE(navigation.inUse());
}

} // namespace
