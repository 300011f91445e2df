// The route table in matching order, parameters, the onboarding redirect and the stack.
#include "navigation/Router.h"
#include "family/Profile.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;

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
    for (const auto& c : cases) {
        const auto match = RouteTable::match(QString::fromLatin1(c.location));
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
    EXPECT_EQ(RouteTable::routes().size(), 30);
}

TEST(Router, RedirectSendsAFamilyWithoutChildrenToOnboarding)
{
    bool needs = true;
    Router router([&] { return needs; });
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
    Router router([] { return false; });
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
    Router router([] { return false; });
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
    Router router([] { return false; });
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
    const QString error = QString::fromLatin1(RouteTable::errorPage);
    EXPECT_EQ(page(Router::entryFor(QStringLiteral("/nowhere"), {})), error);

    ChildProfile ada;
    ada.id = QStringLiteral("1");
    const QString child = QStringLiteral("/parents/profile/child");
    EXPECT_EQ(page(Router::entryFor(child, QVariant(42))), error);
    EXPECT_EQ(page(Router::entryFor(child, QVariant(QStringLiteral("1")))), error);
    EXPECT_NE(page(Router::entryFor(child, QVariant::fromValue(ada))), error);
    EXPECT_NE(page(Router::entryFor(child, {})), error);
    EXPECT_NE(page(Router::entryFor(QStringLiteral("/parents/profile/adult"),
                                    QVariant::fromValue(AdultProfile{}))),
              error);
    // A profile of the other kind would be rewritten as this route's kind: refused.
    EXPECT_EQ(page(Router::entryFor(child, QVariant::fromValue(AdultProfile{}))), error);
    EXPECT_EQ(
        page(Router::entryFor(QStringLiteral("/parents/profile/adult"), QVariant::fromValue(ada))),
        error);
    // Other routes ignore the argument.
    EXPECT_NE(page(Router::entryFor(QStringLiteral("/games"), QVariant(42))), error);
}

TEST(Router, APageOpenedOnTopKeepsTheLocationAndCarriesItsArgument)
{
    Router router([] { return false; });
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
              QStringLiteral("features/games/memory/MemorySetup.qml"));

    // Nothing shown yet: nothing to open on.
    Router empty([] { return false; });
    empty.open(QStringLiteral("app/PlaceholderPage.qml"));
    EXPECT_EQ(empty.depth(), 0);
}
