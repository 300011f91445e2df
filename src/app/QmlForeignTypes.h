// Core types that QML sees without core depending on QML.
#pragma once

#include "navigation/Router.h"

#include <QQmlEngine>

namespace lunaroo {

struct RouterForeign {
    Q_GADGET
    QML_FOREIGN(lunaroo::Router)
    QML_ANONYMOUS
};

} // namespace lunaroo
