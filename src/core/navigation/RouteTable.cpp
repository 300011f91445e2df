#include "RouteTable.h"

#include <QStringList>

namespace lunaroo {

namespace {
// Screens that are not built yet show the placeholder titled with their path.
Route placeholder(const char* path, const char* parent = "")
{
    return Route{QString::fromLatin1(path), QString::fromLatin1(RouteTable::placeholderPage),
                 QString::fromLatin1(parent)};
}

Route screen(const char* path, const char* page)
{
    Route route = placeholder(path);
    route.page = QString::fromLatin1(page);
    return route;
}

Route profileRoute(const char* path, const char* page, Route::Profile kind)
{
    Route route = screen(path, page);
    route.profile = kind;
    return route;
}
} // namespace

const QList<Route>& RouteTable::routes()
{
    static const QList<Route> table{
        screen("/", "features/home/HomePage.qml"),
        profileRoute("/onboarding", "app/Onboarding.qml", Route::Profile::onboarding),
        screen("/who", "features/family/WhoPlaysPage.qml"),
        screen("/games", "features/home/GamesMenuPage.qml"),
        screen("/games/memory", "features/games/memory/MemorySetup.qml"),
        screen("/games/missing", "features/games/missing/MissingSetup.qml"),
        screen("/games/follow", "features/games/follow/FollowSetup.qml"),
        screen("/games/where-is", "features/games/where_is/WhereIsSetup.qml"),
        placeholder("/games/simon-says"),
        screen("/games/basket", "features/games/basket/BasketSetup.qml"),
        screen("/games/repeat", "features/games/repeat/RepeatSetup.qml"),
        screen("/music", "features/home/MusicMenuPage.qml"),
        placeholder("/music/xylophone"),
        placeholder("/music/piano"),
        placeholder("/music/drums"),
        placeholder("/music/animals"),
        placeholder("/music/songs"),
        placeholder("/music/songs/:songId", "/music/songs"),
        placeholder("/adventure"),
        placeholder("/style"),
        placeholder("/album"),
        placeholder("/garden"),
        placeholder("/parents"),
        placeholder("/parents/missions"),
        placeholder("/parents/progress"),
        placeholder("/parents/themes"),
        placeholder("/parents/themes/new"),
        placeholder("/parents/themes/:themeId"),
        profileRoute("/parents/profile/child", "features/family/ProfileEditorPage.qml",
                     Route::Profile::child),
        profileRoute("/parents/profile/adult", "features/family/ProfileEditorPage.qml",
                     Route::Profile::adult),
    };
    return table;
}

std::optional<RouteMatch> RouteTable::match(const QString& location)
{
    // Query and fragment play no part in matching.
    QString path = location.section(u'?', 0, 0).section(u'#', 0, 0);
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QStringList segments = path.split(u'/');
    for (const Route& route : routes()) {
        const QStringList pattern = route.path.split(u'/');
        if (pattern.size() != segments.size())
            continue;
        QVariantMap params;
        bool matches = true;
        for (qsizetype i = 0; i < pattern.size() && matches; ++i) {
            if (pattern[i].startsWith(u':')) {
                // A parameter is required and never empty.
                if (segments[i].isEmpty())
                    matches = false;
                else
                    params.insert(pattern[i].mid(1), segments[i]);
            } else {
                matches = pattern[i] == segments[i];
            }
        }
        if (matches)
            return RouteMatch{&route, path, params};
    }
    return std::nullopt;
}

} // namespace lunaroo
