#include "AppRoutes.h"

#include "features/Catalog.h"

namespace lunaroo {

namespace {
// Screens that are not built yet show the placeholder titled with their path.
Route screen(const char* path, const char* page = RouteTable::placeholderPage,
             RouteProfile::Mode profile = RouteProfile::Mode::None)
{
    return Route{QString::fromLatin1(path), QString::fromLatin1(page), {}, profile};
}
} // namespace

RouteTable appRoutes()
{
    QList<Route> routes{
        screen("/", "features/home/HomePage.qml"),
        screen("/onboarding", "app/Onboarding.qml", RouteProfile::Mode::Onboarding),
        screen("/who", "features/family/WhoPlaysPage.qml"),
        screen("/games", "features/home/GamesMenuPage.qml"),
        screen("/music", "features/home/MusicMenuPage.qml"),
    };
    routes.append(catalog::routes());
    routes.append({
        screen("/adventure", "features/adventure/AdventurePage.qml"),
        screen("/style", "features/style/MyStylePage.qml"),
        screen("/album", "features/rewards/AlbumPage.qml"),
        screen("/garden", "features/rewards/GardenPage.qml"),
        screen("/parents", "features/parents/ParentsPage.qml"),
        screen("/parents/licences", "features/parents/LicencesPage.qml"),
        screen("/parents/missions", "features/parents/MissionsPage.qml"),
        screen("/parents/progress", "features/parents/ProgressPage.qml"),
        screen("/parents/themes", "features/parents/CustomThemesPage.qml"),
        screen("/parents/themes/new", "features/parents/CustomThemeEditorPage.qml"),
        screen("/parents/themes/:themeId", "features/parents/CustomThemeEditorPage.qml"),
        screen("/parents/profile/child", "features/family/ProfileEditorPage.qml",
               RouteProfile::Mode::Child),
        screen("/parents/profile/adult", "features/family/ProfileEditorPage.qml",
               RouteProfile::Mode::Adult),
    });
    return RouteTable(std::move(routes));
}

} // namespace lunaroo
