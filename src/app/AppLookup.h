// The App singleton of the engine that created a QML object, for C++ types made by QML.
#pragma once

class QObject;

namespace lunaroo {

class AppFacade;

// Null when the object was not made by a QML engine.
AppFacade* appFacadeFor(const QObject* object);

} // namespace lunaroo
