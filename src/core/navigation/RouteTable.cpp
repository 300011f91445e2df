#include "RouteTable.h"

#include <QStringList>

namespace lunaroo {

std::optional<RouteMatch> RouteTable::match(const QString& location) const
{
    // Query and fragment play no part in matching.
    QString path = location.section(u'?', 0, 0).section(u'#', 0, 0);
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QStringList segments = path.split(u'/');
    for (const Route& route : routes_) {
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
