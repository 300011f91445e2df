#include "Router.h"

#include "family/Profile.h"

#include <QDebug>

namespace lunaroo {

namespace {
const QString kOnboarding = QStringLiteral("/onboarding");

// The child route edits children only and the adult route adults only, so that an edit never
// turns one kind of profile into the other.
bool fitsRoute(const QVariant& value, RouteProfile::Mode kind)
{
    return kind == RouteProfile::Mode::Child
               ? value.metaType() == QMetaType::fromType<ChildProfile>()
               : value.metaType() == QMetaType::fromType<AdultProfile>();
}

QVariantMap errorEntry(const QString& location, const QString& error)
{
    qWarning().noquote() << QStringLiteral("Router: %1 (%2)").arg(error, location);
    return QVariantMap{{QStringLiteral("location"), location},
                       {QStringLiteral("page"), QString::fromLatin1(RouteTable::errorPage)},
                       {QStringLiteral("params"), QVariantMap()},
                       {QStringLiteral("extra"), QVariant()},
                       {QStringLiteral("error"), error}};
}
} // namespace

Router::Router(RouteTable routes, OnboardingCheck needsOnboarding, QObject* parent)
    : QObject(parent), routes_(std::move(routes)), needsOnboarding_(std::move(needsOnboarding))
{}

QString Router::redirect(const QString& location) const
{
    const bool needed = needsOnboarding_ && needsOnboarding_();
    if (needed && location != kOnboarding)
        return kOnboarding;
    if (!needed && location == kOnboarding)
        return QStringLiteral("/");
    return location;
}

QVariantMap Router::entryFor(const QString& location, const QVariant& extra) const
{
    const auto match = routes_.match(location);
    if (!match)
        return errorEntry(location, QStringLiteral("nessuna pagina per questo percorso"));
    const Route& route = *match->route;
    const bool profileRoute =
        route.profile == RouteProfile::Mode::Child || route.profile == RouteProfile::Mode::Adult;
    // The profile routes take a profile or nothing; anything else cannot be edited.
    if (profileRoute && extra.isValid() && !extra.isNull() && !fitsRoute(extra, route.profile))
        return errorEntry(location, QStringLiteral("argomento non valido per il profilo"));
    return QVariantMap{
        {QStringLiteral("location"), match->location},
        {QStringLiteral("pattern"), route.path},
        {QStringLiteral("page"), route.page},
        {QStringLiteral("params"), match->params},
        {QStringLiteral("extra"), extra},
        {QStringLiteral("profileMode"), static_cast<int>(route.profile)},
        {QStringLiteral("error"), QString()},
    };
}

void Router::start()
{
    if (stack_.isEmpty())
        go(QStringLiteral("/"));
}

void Router::go(const QString& path, const QVariant& extra)
{
    const QVariantMap entry = entryFor(redirect(path), extra);
    // A child route keeps its parent below it, so going back lands there. Each screen is built
    // once: the parent replaces the stack, then the child goes on top.
    const auto match = routes_.match(entry.value(QStringLiteral("location")).toString());
    if (match && !match->route->parent.isEmpty()) {
        stack_ = {entryFor(match->route->parent, {}), entry};
        Q_EMIT replaced(stack_.first());
        Q_EMIT pushed(entry);
    } else {
        stack_ = {entry};
        Q_EMIT replaced(entry);
    }
    Q_EMIT stackChanged();
}

void Router::push(const QString& path, const QVariant& extra)
{
    const QVariantMap entry = entryFor(redirect(path), extra);
    stack_.append(entry);
    Q_EMIT pushed(entry);
    Q_EMIT stackChanged();
}

void Router::open(const QString& page, const QVariant& argument)
{
    if (stack_.isEmpty())
        return;
    QVariantMap entry = stack_.last();
    entry.insert(QStringLiteral("page"), page);
    entry.insert(QStringLiteral("extra"), argument);
    entry.insert(QStringLiteral("profileMode"), static_cast<int>(RouteProfile::Mode::None));
    stack_.append(entry);
    Q_EMIT pushed(entry);
    Q_EMIT stackChanged();
}

void Router::pop(const QVariant& result)
{
    if (stack_.size() <= 1)
        return;
    stack_.removeLast();
    Q_EMIT popped(result);
    Q_EMIT stackChanged();
}

QString Router::location() const
{
    return stack_.isEmpty() ? QString()
                            : stack_.last().value(QStringLiteral("location")).toString();
}

} // namespace lunaroo
