// Every path of the application, in matching order, with the page that shows it.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace lunaroo {

struct Route {
    QString path;   // absolute pattern; ":name" segments are parameters
    QString page;   // QML file of the screen, relative to the module root
    QString parent; // pattern of the route it is pushed on (child routes), or empty
    // How the profile editor is opened on this route.
    enum class Profile { none, child, adult, onboarding } profile = Profile::none;
};

struct RouteMatch {
    const Route* route = nullptr;
    QString location;
    QVariantMap params;
};

class RouteTable {
public:
    static const QList<Route>& routes();
    // The first route, in table order, whose pattern matches the location.
    static std::optional<RouteMatch> match(const QString& location);

    static constexpr const char* placeholderPage = "app/PlaceholderPage.qml";
    static constexpr const char* errorPage = "app/RouterErrorPage.qml";
};

} // namespace lunaroo
