// The app's route table: its own screens and every activity of the catalog.
#pragma once

#include "navigation/RouteTable.h"

namespace lunaroo {

RouteTable appRoutes();

} // namespace lunaroo
