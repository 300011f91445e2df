// The paths of the application in matching order, each with the page that shows it. The app
// builds its table once at start-up; the router only matches against it.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace lunaroo {

// How the profile editor is opened on a route; QML compares against these names.
namespace RouteProfile {
Q_NAMESPACE
enum class Mode { None, Child, Adult, Onboarding };
Q_ENUM_NS(Mode)
} // namespace RouteProfile

struct Route {
    QString path;   // absolute pattern; ":name" segments are parameters
    QString page;   // QML file of the screen, relative to the module root
    QString parent; // pattern of the route it is pushed on (child routes), or empty
    RouteProfile::Mode profile = RouteProfile::Mode::None;
};

struct RouteMatch {
    const Route* route = nullptr;
    QString location;
    QVariantMap params;
};

class RouteTable {
public:
    RouteTable() = default;
    explicit RouteTable(QList<Route> routes) : routes_(std::move(routes)) {}

    const QList<Route>& routes() const { return routes_; }
    // The first route, in table order, whose pattern matches the location.
    std::optional<RouteMatch> match(const QString& location) const;

    static constexpr const char* placeholderPage = "app/PlaceholderPage.qml";
    static constexpr const char* errorPage = "app/RouterErrorPage.qml";

private:
    QList<Route> routes_;
};

} // namespace lunaroo
