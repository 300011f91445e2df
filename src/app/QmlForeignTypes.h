// Core types that QML sees without core depending on QML.
#pragma once

#include "family/Profile.h"
#include "navigation/Router.h"

#include <QQmlEngine>

namespace lunaroo {

struct RouterForeign {
    Q_GADGET
    QML_FOREIGN(lunaroo::Router)
    QML_ANONYMOUS
};

struct ChildProfileForeign {
    Q_GADGET
    QML_FOREIGN(lunaroo::ChildProfile)
    QML_VALUE_TYPE(childProfile)
};

struct AdultProfileForeign {
    Q_GADGET
    QML_FOREIGN(lunaroo::AdultProfile)
    QML_VALUE_TYPE(adultProfile)
};

namespace RouteProfileForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(lunaroo::RouteProfile)
QML_NAMED_ELEMENT(RouteProfile)
} // namespace RouteProfileForeign

} // namespace lunaroo
