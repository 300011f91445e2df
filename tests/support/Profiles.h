// Family members for tests: the fields a test cares about, the record's defaults for the rest.
// Header only, for the unit and the end-to-end tests alike.
#pragma once

#include "family/Profile.h"

namespace lunaroo::test {

inline ChildProfile child(const QString& id, const QString& name = QStringLiteral("Ada"),
                          AgeBand band = AgeBand::a45)
{
    ChildProfile c;
    c.id = id;
    c.name = name;
    c.ageBand = band;
    return c;
}

inline ChildProfile child(const QString& id, AgeBand band)
{
    return child(id, QStringLiteral("Ada"), band);
}

inline AdultProfile adult(const QString& id, const QString& name = QStringLiteral("Mamma"))
{
    AdultProfile a;
    a.id = id;
    a.name = name;
    return a;
}

// The child most flows start with.
inline ChildProfile ada()
{
    return child(QStringLiteral("1700000000000001"));
}

} // namespace lunaroo::test
