#include "AppLookup.h"

#include "app/AppFacade.h"

#include <QQmlEngine>

namespace lunaroo {

AppFacade* appFacadeFor(const QObject* object)
{
    QQmlEngine* engine = qmlEngine(object);
    if (!engine)
        return nullptr;
    static const int typeId = qmlTypeId("Lunaroo", 1, 0, "App");
    return engine->singletonInstance<AppFacade*>(typeId);
}

} // namespace lunaroo
