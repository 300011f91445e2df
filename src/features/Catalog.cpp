#include "Catalog.h"

#include <QColor>

namespace lunaroo::catalog {

namespace {
const char* contextOf(Menu menu)
{
    return menu == Menu::games ? "GamesMenuPage" : "MusicMenuPage";
}

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}
} // namespace

const Activity* find(QStringView id)
{
    for (const Activity& candidate : activities)
        if (id == QLatin1StringView(candidate.id.data(), qsizetype(candidate.id.size())))
            return &candidate;
    return nullptr;
}

const Activity& forSetup(SetupGame game)
{
    for (const Activity& candidate : activities)
        if (candidate.setup == game)
            return candidate;
    // Every setup game has its row (the catalog test holds it to that).
    Q_UNREACHABLE();
}

QString pageOrPlaceholder(const char* page)
{
    return latin(page ? page : RouteTable::placeholderPage);
}

QString tileLabel(const Activity& activity, const QString& leader)
{
    const QString label =
        QCoreApplication::translate(contextOf(activity.menu), activity.tile.label);
    return label.contains(QLatin1String("%1")) ? label.arg(leader) : label;
}

QList<Route> routes()
{
    QList<Route> list;
    for (const Activity& activity : activities) {
        list.append(Route{latin(activity.route), pageOrPlaceholder(activity.page), {}});
        if (activity.childRoute)
            list.append(Route{latin(activity.childRoute), pageOrPlaceholder(activity.childPage),
                              latin(activity.route)});
    }
    return list;
}

} // namespace lunaroo::catalog

namespace lunaroo {

QVariantList ActivityCatalog::tiles(Menu menu, const QString& leader) const
{
    const catalog::Menu wanted = menu == Games ? catalog::Menu::games : catalog::Menu::music;
    QVariantList tiles;
    for (const catalog::Activity& activity : catalog::activities) {
        if (activity.menu != wanted)
            continue;
        tiles.append(QVariantMap{
            {QStringLiteral("key"), QString::fromUtf8(activity.id.data(), activity.id.size())},
            {QStringLiteral("emoji"), QString::fromUtf8(activity.tile.emoji)},
            {QStringLiteral("label"), catalog::tileLabel(activity, leader)},
            {QStringLiteral("color"), QColor::fromRgba(activity.tile.colour)},
            {QStringLiteral("route"), QString::fromLatin1(activity.route)},
        });
    }
    return tiles;
}

} // namespace lunaroo
