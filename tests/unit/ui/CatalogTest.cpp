// The catalog of activities and what is derived from it: the app's routes, both menus, the
// setup screens' game pages and the praise; every page it names exists in the QML module.
#include "features/Catalog.h"
#include "app/AppRoutes.h"
#include "l10n/Localization.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(LunarooPlugin)

using namespace lunaroo;

namespace {

QString text(const char* value)
{
    return QString::fromLatin1(value);
}

QStringList keysOf(const QVariantList& tiles)
{
    QStringList keys;
    for (const QVariant& tile : tiles)
        keys.append(tile.toMap().value(QStringLiteral("key")).toString());
    return keys;
}

} // namespace

TEST(Catalog, EveryPageItNamesAndEveryRoutePageCompiles)
{
    QSet<QString> pages;
    for (const catalog::Activity& activity : catalog::activities)
        for (const char* page : {activity.page, activity.gamePage, activity.childPage})
            if (page)
                pages.insert(text(page));
    const RouteTable routes = appRoutes();
    for (const Route& route : routes.routes())
        pages.insert(route.page);
    pages.insert(text(RouteTable::errorPage));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const QString& page : pages) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Lunaroo/") + page));
        EXPECT_EQ(component.status(), QQmlComponent::Ready)
            << page.toStdString() << ": " << component.errorString().toStdString();
    }
}

TEST(Catalog, TheAppRoutesHoldEveryActivityOnceAndTheSongPlayerAboveItsList)
{
    const RouteTable routes = appRoutes();
    EXPECT_EQ(routes.routes().size(), 31);
    QSet<QString> paths;
    for (const Route& route : routes.routes())
        paths.insert(route.path);
    EXPECT_EQ(paths.size(), routes.routes().size()) << "a path is listed twice";

    for (const catalog::Activity& activity : catalog::activities) {
        const auto match = routes.match(text(activity.route));
        ASSERT_TRUE(match) << activity.route;
        EXPECT_EQ(match->route->page, catalog::pageOrPlaceholder(activity.page));
    }
    const auto song = routes.match(QStringLiteral("/music/songs/twinkle"));
    ASSERT_TRUE(song);
    EXPECT_EQ(song->route->parent, QStringLiteral("/music/songs"));
    EXPECT_EQ(song->params.value(QStringLiteral("songId")).toString(), QStringLiteral("twinkle"));
}

TEST(Catalog, EverySetupScreenAndEveryGameHasItsRow)
{
    for (SetupGame game : allSetupGames) {
        int rows = 0;
        for (const catalog::Activity& activity : catalog::activities)
            rows += activity.setup == game ? 1 : 0;
        EXPECT_EQ(rows, 1) << static_cast<int>(game);
        EXPECT_EQ(catalog::forSetup(game).setup, game);
    }
    QSet<GamePraise> praises;
    for (const catalog::Activity& activity : catalog::activities) {
        if (activity.menu == catalog::Menu::games)
            EXPECT_TRUE(activity.praise.has_value()) << activity.id;
        if (activity.praise)
            praises.insert(*activity.praise);
        EXPECT_EQ(catalog::find(text(activity.id.data())), &activity);
    }
    // Every praise sentence belongs to exactly one activity.
    EXPECT_EQ(praises.size(), std::ssize(allGamePraises));
    EXPECT_EQ(catalog::find(u"nothing"), nullptr);
    EXPECT_EQ(catalog::pageOrPlaceholder(catalog::forSetup(SetupGame::memory).gamePage),
              QStringLiteral("features/games/memory/MemoryGamePage.qml"));
}

TEST(Catalog, MenusListTheirTilesInOrderInTheInterfaceLanguage)
{
    ActivityCatalog menus;
    const QVariantList games = menus.tiles(ActivityCatalog::Games, QStringLiteral("Nonna"));
    EXPECT_EQ(keysOf(games), (QStringList{"memory", "missing", "follow", "whereIs", "simonSays",
                                          "basket", "repeat"}));
    EXPECT_EQ(keysOf(menus.tiles(ActivityCatalog::Music)),
              (QStringList{"xylophone", "piano", "drums", "animals", "songs"}));
    const QVariantMap simon = games.at(4).toMap();
    EXPECT_EQ(simon.value(QStringLiteral("label")).toString(), QStringLiteral("Nonna says"));
    EXPECT_EQ(simon.value(QStringLiteral("route")).toString(), QStringLiteral("/games/simon-says"));
    EXPECT_EQ(simon.value(QStringLiteral("color")).value<QColor>().rgba(), palette::leaf);

    Localization italian;
    italian.install(*QCoreApplication::instance(), QStringLiteral("it"));
    const QVariantList translated = menus.tiles(ActivityCatalog::Games, QStringLiteral("Nonna"));
    EXPECT_EQ(translated.at(0).toMap().value(QStringLiteral("label")).toString(),
              QStringLiteral("Trova le coppie"));
    EXPECT_EQ(translated.at(4).toMap().value(QStringLiteral("label")).toString(),
              QStringLiteral("Nonna dice"));
}
