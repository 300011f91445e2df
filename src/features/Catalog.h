// The activities of the games and music menus, in menu order: where each lives, the screens
// that show it, its praise, its setup rules and its tile. The route table, both menus, the
// setup screens' "Let's play!" and the games' praise are all read from here, so adding an
// activity is one row.
#pragma once

#include "app/theme/Palette.h"
#include "games/GameSetup.h"
#include "navigation/RouteTable.h"
#include "rewards/GamePraise.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <array>
#include <optional>
#include <string_view>

namespace lunaroo::catalog {

enum class Menu { games, music };

struct Tile {
    const char* emoji = "";
    // Source text in the menu page's translation context.
    const char* label = "";
    QRgb colour = palette::cream;
};

struct Activity {
    std::string_view id;
    Menu menu = Menu::games;
    const char* route = "";
    // The screen at the route: the setup screen, or the activity itself when it has none.
    // Module-relative QML file; nullptr while it is not built (the placeholder shows).
    const char* page = nullptr;
    // The game opened on top of the setup screen by "Let's play!"; nullptr while not built.
    const char* gamePage = nullptr;
    std::optional<SetupGame> setup = {};
    std::optional<GamePraise> praise = {};
    Tile tile = {};
    // A screen pushed on this one (the song player on the song list), and its page.
    const char* childRoute = nullptr;
    const char* childPage = nullptr;
};

// clang-format off
inline constexpr std::array activities{
    Activity{.id = "memory", .menu = Menu::games, .route = "/games/memory",
             .page = "features/games/memory/MemorySetup.qml",
             .gamePage = "features/games/memory/MemoryGamePage.qml",
             .setup = SetupGame::memory, .praise = GamePraise::memory,
             .tile = {"🃏", QT_TRANSLATE_NOOP("GamesMenuPage", "Find the pairs"), palette::berry}},
    Activity{.id = "missing", .menu = Menu::games, .route = "/games/missing",
             .page = "features/games/missing/MissingSetup.qml",
             .gamePage = "features/games/missing/MissingGamePage.qml",
             .setup = SetupGame::missing, .praise = GamePraise::missing,
             .tile = {"🍽️", QT_TRANSLATE_NOOP("GamesMenuPage", "What's missing?"), palette::tangerine}},
    Activity{.id = "follow", .menu = Menu::games, .route = "/games/follow",
             .page = "features/games/follow/FollowSetup.qml",
             .gamePage = "features/games/follow/FollowGamePage.qml",
             .setup = SetupGame::follow, .praise = GamePraise::follow,
             .tile = {"🎵", QT_TRANSLATE_NOOP("GamesMenuPage", "Follow me"), palette::sky}},
    Activity{.id = "whereIs", .menu = Menu::games, .route = "/games/where-is",
             .page = "features/games/where_is/WhereIsSetup.qml",
             .gamePage = "features/games/where_is/WhereIsGamePage.qml",
             .setup = SetupGame::whereIs, .praise = GamePraise::whereIs,
             .tile = {"🔎", QT_TRANSLATE_NOOP("GamesMenuPage", "Where is it?"), palette::lilac}},
    // Named after the first grown-up playing along.
    Activity{.id = "simonSays", .menu = Menu::games, .route = "/games/simon-says",
             .page = "features/games/simon_says/SimonSaysPage.qml",
             .praise = GamePraise::simonSays,
             .tile = {"🙋", QT_TRANSLATE_NOOP("GamesMenuPage", "%1 says"), palette::leaf}},
    Activity{.id = "basket", .menu = Menu::games, .route = "/games/basket",
             .page = "features/games/basket/BasketSetup.qml",
             .gamePage = "features/games/basket/BasketGamePage.qml",
             .setup = SetupGame::basket, .praise = GamePraise::basket,
             .tile = {"🧺", QT_TRANSLATE_NOOP("GamesMenuPage", "The basket"), palette::sun}},
    Activity{.id = "repeat", .menu = Menu::games, .route = "/games/repeat",
             .page = "features/games/repeat/RepeatSetup.qml",
             .gamePage = "features/games/repeat/RepeatGamePage.qml",
             .setup = SetupGame::repeat, .praise = GamePraise::repeat,
             .tile = {"🎤", QT_TRANSLATE_NOOP("GamesMenuPage", "Repeat with me"), palette::tangerine}},
    Activity{.id = "xylophone", .menu = Menu::music, .route = "/music/xylophone",
             .page = "features/music/XylophonePage.qml",
             .tile = {"🎼", QT_TRANSLATE_NOOP("MusicMenuPage", "Xylophone"), palette::leaf}},
    Activity{.id = "piano", .menu = Menu::music, .route = "/music/piano",
             .page = "features/music/PianoPage.qml",
             .tile = {"🎹", QT_TRANSLATE_NOOP("MusicMenuPage", "Piano"), palette::cream}},
    Activity{.id = "drums", .menu = Menu::music, .route = "/music/drums",
             .page = "features/music/DrumsPage.qml",
             .tile = {"🥁", QT_TRANSLATE_NOOP("MusicMenuPage", "Drums"), palette::berry}},
    Activity{.id = "animals", .menu = Menu::music, .route = "/music/animals",
             .page = "features/music/AnimalSoundsPage.qml",
             .tile = {"🐮", QT_TRANSLATE_NOOP("MusicMenuPage", "Animal sounds"), palette::sun}},
    Activity{.id = "songs", .menu = Menu::music, .route = "/music/songs",
             .page = "features/music/SongsPage.qml",
             .praise = GamePraise::song,
             .tile = {"🎶", QT_TRANSLATE_NOOP("MusicMenuPage", "Learn the songs"), palette::sky},
             .childRoute = "/music/songs/:songId",
             .childPage = "features/music/SongPlayerPage.qml"},
};
// clang-format on

// The activity with that id; an unknown id does not compile.
consteval const Activity& activity(std::string_view id)
{
    for (const Activity& candidate : activities)
        if (candidate.id == id)
            return candidate;
    throw "no activity with this id";
}

const Activity* find(QStringView id);
// The activity whose setup screen follows these rules.
const Activity& forSetup(SetupGame game);
// The module-relative page, or the placeholder while it is not built.
QString pageOrPlaceholder(const char* page);
// The tile's label in the interface language, with the grown-up's name where it has one.
QString tileLabel(const Activity& activity, const QString& leader);
// The routes of every activity (and of their child screens), in menu order.
QList<Route> routes();

} // namespace lunaroo::catalog

namespace lunaroo {

// The catalog as QML reads it: the tiles of a menu.
class ActivityCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Menu { Games, Music };
    Q_ENUM(Menu)

    using QObject::QObject;

    // [{key, emoji, label, color, route}] in menu order; `leader` names the grown-up's tile.
    Q_INVOKABLE QVariantList tiles(Menu menu, const QString& leader = {}) const;
};

} // namespace lunaroo
