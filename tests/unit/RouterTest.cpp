// The route table in matching order, parameters, the onboarding redirect and the stack.
#include "navigation/Router.h"
#include "family/Profile.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {
// A table shaped like the app's: plain screens, a parameter after a fixed sibling, a child
// route and the two profile routes.
RouteTable testRoutes()
{
    const auto route = [](const char* path, const char* parent = "",
                          RouteProfile::Mode profile = RouteProfile::Mode::None) {
        return Route{QString::fromLatin1(path), QStringLiteral("page") + QString::fromLatin1(path),
                     QString::fromLatin1(parent), profile};
    };
    return RouteTable({
        route("/"),
        route("/onboarding", "", RouteProfile::Mode::Onboarding),
        route("/games"),
        route("/games/memory"),
        route("/games/simon-says"),
        route("/music"),
        route("/music/songs"),
        route("/music/songs/:songId", "/music/songs"),
        route("/parents/themes/new"),
        route("/parents/themes/:themeId"),
        route("/parents/profile/child", "", RouteProfile::Mode::Child),
        route("/parents/profile/adult", "", RouteProfile::Mode::Adult),
    });
}

struct TestRouter : Router {
    explicit TestRouter(OnboardingCheck check) : Router(testRoutes(), std::move(check)) {}
};
} // namespace

TEST(RouteTable, MatchesInTableOrderWithParameters)
{
    const struct {
        const char* location;
        const char* pattern; // nullptr: no route
        const char* param;
        const char* value;
    } cases[] = {
        {"/", "/", nullptr, nullptr},
        {"/games/simon-says", "/games/simon-says", nullptr, nullptr},
        {"/parents/themes/new", "/parents/themes/new", nullptr, nullptr},
        {"/parents/themes/custom_17", "/parents/themes/:themeId", "themeId", "custom_17"},
        {"/music/songs/twinkle", "/music/songs/:songId", "songId", "twinkle"},
        {"/music/songs/", "/music/songs", nullptr, nullptr},
        {"/games/memory?x=1", "/games/memory", nullptr, nullptr},
        {"/nowhere", nullptr, nullptr, nullptr},
        {"/games/memory/extra", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
    };
    const RouteTable table = testRoutes();
    for (const auto& c : cases) {
        const auto match = table.match(QString::fromLatin1(c.location));
        if (!c.pattern) {
            EXPECT_FALSE(match.has_value()) << c.location;
            continue;
        }
        ASSERT_TRUE(match.has_value()) << c.location;
        EXPECT_EQ(match->route->path, QString::fromLatin1(c.pattern)) << c.location;
        if (c.param)
            EXPECT_EQ(match->params.value(QString::fromLatin1(c.param)).toString(),
                      QString::fromLatin1(c.value));
        else
            EXPECT_TRUE(match->params.isEmpty()) << c.location;
    }
}

TEST(Router, RedirectSendsAFamilyWithoutChildrenToOnboarding)
{
    bool needs = true;
    TestRouter router([&] { return needs; });
    router.start();
    EXPECT_EQ(router.location(), QStringLiteral("/onboarding"));
    router.push(QStringLiteral("/games"));
    EXPECT_EQ(router.location(), QStringLiteral("/onboarding"));

    needs = false;
    router.go(QStringLiteral("/onboarding"));
    EXPECT_EQ(router.location(), QStringLiteral("/"));
    router.go(QStringLiteral("/games"));
    EXPECT_EQ(router.location(), QStringLiteral("/games"));
}

TEST(Router, PushAndPopKeepAStack)
{
    TestRouter router([] { return false; });
    QSignalSpy pushed(&router, &Router::pushed);
    QSignalSpy popped(&router, &Router::popped);
    router.start();
    router.push(QStringLiteral("/music"));
    router.push(QStringLiteral("/music/songs"));
    router.push(QStringLiteral("/music/songs/twinkle"));
    EXPECT_EQ(router.depth(), 4);
    router.pop();
    EXPECT_EQ(router.location(), QStringLiteral("/music/songs"));
    router.pop();
    router.pop();
    router.pop(); // the last screen stays
    EXPECT_EQ(router.location(), QStringLiteral("/"));
    EXPECT_EQ(pushed.count(), 3);
    EXPECT_EQ(popped.count(), 3);
}

TEST(Router, PopHandsTheResultToTheScreenBelow)
{
    TestRouter router([] { return false; });
    QSignalSpy popped(&router, &Router::popped);
    router.start();
    ChildProfile ada;
    ada.id = QStringLiteral("1");
    router.push(QStringLiteral("/parents/profile/child"), QVariant::fromValue(ada));
    EXPECT_EQ(router.stack().last().value(QStringLiteral("extra")).value<ChildProfile>(), ada);

    router.pop(QVariant::fromValue(ada));
    ASSERT_EQ(popped.count(), 1);
    EXPECT_EQ(popped.first().first().value<ChildProfile>(), ada);
    EXPECT_EQ(router.location(), QStringLiteral("/"));
}

TEST(Router, GoingStraightToASongKeepsTheListBelow)
{
    TestRouter router([] { return false; });
    // Each screen is announced once, the list before the song: a song screen plays when built.
    QStringList announced;
    const auto note = [&](const char* how) {
        return [&announced, how](const QVariantMap& entry) {
            announced.append(QString::fromLatin1(how) + u' ' +
                             entry.value(QStringLiteral("location")).toString());
        };
    };
    QObject::connect(&router, &Router::replaced, note("replaced"));
    QObject::connect(&router, &Router::pushed, note("pushed"));
    router.go(QStringLiteral("/music/songs/twinkle"));
    EXPECT_EQ(announced, (QStringList{QStringLiteral("replaced /music/songs"),
                                      QStringLiteral("pushed /music/songs/twinkle")}));
    ASSERT_EQ(router.depth(), 2);
    EXPECT_EQ(router.stack().first().value(QStringLiteral("location")).toString(),
              QStringLiteral("/music/songs"));
    router.pop();
    EXPECT_EQ(router.location(), QStringLiteral("/music/songs"));
}

TEST(Router, UnknownPathsAndBadProfileArgumentsShowTheErrorScreen)
{
    const auto page = [](const QVariantMap& entry) {
        return entry.value(QStringLiteral("page")).toString();
    };
    const TestRouter router([] { return false; });
    const QString error = QString::fromLatin1(RouteTable::errorPage);
    EXPECT_EQ(page(router.entryFor(QStringLiteral("/nowhere"), {})), error);

    ChildProfile ada;
    ada.id = QStringLiteral("1");
    const QString child = QStringLiteral("/parents/profile/child");
    EXPECT_EQ(page(router.entryFor(child, QVariant(42))), error);
    EXPECT_EQ(page(router.entryFor(child, QVariant(QStringLiteral("1")))), error);
    EXPECT_NE(page(router.entryFor(child, QVariant::fromValue(ada))), error);
    EXPECT_NE(page(router.entryFor(child, {})), error);
    EXPECT_NE(page(router.entryFor(QStringLiteral("/parents/profile/adult"),
                                   QVariant::fromValue(AdultProfile{}))),
              error);
    // A profile of the other kind would be rewritten as this route's kind: refused.
    EXPECT_EQ(page(router.entryFor(child, QVariant::fromValue(AdultProfile{}))), error);
    EXPECT_EQ(
        page(router.entryFor(QStringLiteral("/parents/profile/adult"), QVariant::fromValue(ada))),
        error);
    // Other routes ignore the argument.
    EXPECT_NE(page(router.entryFor(QStringLiteral("/games"), QVariant(42))), error);
}

TEST(Router, APageOpenedOnTopKeepsTheLocationAndCarriesItsArgument)
{
    TestRouter router([] { return false; });
    router.go(QStringLiteral("/games/memory"));
    QSignalSpy pushed(&router, &Router::pushed);
    router.open(QStringLiteral("features/games/memory/MemoryGamePage.qml"), QVariant(42));
    ASSERT_EQ(pushed.count(), 1);
    const QVariantMap entry = pushed.first().first().toMap();
    EXPECT_EQ(entry.value(QStringLiteral("page")).toString(),
              QStringLiteral("features/games/memory/MemoryGamePage.qml"));
    EXPECT_EQ(entry.value(QStringLiteral("extra")).toInt(), 42);
    EXPECT_EQ(router.location(), QStringLiteral("/games/memory"));
    EXPECT_EQ(router.depth(), 2);

    router.pop();
    EXPECT_EQ(router.depth(), 1);
    EXPECT_EQ(router.stack().last().value(QStringLiteral("page")).toString(),
              QStringLiteral("page/games/memory"));

    // Nothing shown yet: nothing to open on.
    TestRouter empty([] { return false; });
    empty.open(QStringLiteral("app/PlaceholderPage.qml"));
    EXPECT_EQ(empty.depth(), 0);
}
