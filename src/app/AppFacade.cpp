#include "AppFacade.h"

namespace lunaroo {

namespace {
AppFacade* current = nullptr;
}

AppFacade::AppFacade(Registry& registry, LicenseRegistry& licenses, QString language,
                     QObject* parent)
    : QObject(parent), registry_(registry), licenses_(licenses), language_(std::move(language))
{
    current = this;
    connect(&registry_, &Registry::loadedContentChanged, this, [this] {
        ++contentRevision_;
        Q_EMIT contentChanged();
    });
    connect(&registry_, &Registry::familyChanged, this, &AppFacade::familyChanged);
    connect(&registry_, &Registry::settingsChanged, this, &AppFacade::settingsChanged);
}

AppFacade::~AppFacade()
{
    if (current == this)
        current = nullptr;
}

AppFacade* AppFacade::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT(current);
    QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
    return current;
}

bool AppFacade::contentLoaded()
{
    return registry_.contentState() == Registry::LoadState::data;
}

QVariantList AppFacade::licenses() const
{
    QVariantList result;
    for (const auto& entry : licenses_.collect()) {
        result.append(QVariantMap{{QStringLiteral("package"), entry.package},
                                  {QStringLiteral("paragraphs"), entry.paragraphs}});
    }
    return result;
}

// ---- Play-time limit and parental gate ----

ParentalGateState* AppFacade::newParentalGateState()
{
    // No parent: the engine takes it and drops it once the dialog lets go.
    auto* state = registry_.makeParentalGateState().release();
    QJSEngine::setObjectOwnership(state, QJSEngine::JavaScriptOwnership);
    return state;
}

} // namespace lunaroo
