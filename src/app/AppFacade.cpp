#include "AppFacade.h"

#include "preferences/Preferences.h"

#include <QDebug>

namespace lunaroo {

namespace {
AppFacade* current = nullptr;

QVariantMap childMap(const ChildProfile& child)
{
    return {{QStringLiteral("id"), child.id},
            {QStringLiteral("name"), child.name},
            {QStringLiteral("avatarId"), child.avatarId},
            {QStringLiteral("isChild"), true},
            {QStringLiteral("ageBand"), ageBandText(child.ageBand)},
            {QStringLiteral("gender"), genderText(child.gender)}};
}

QVariantMap adultMap(const AdultProfile& adult, const QStringList& sessionIds)
{
    return {{QStringLiteral("id"), adult.id},
            {QStringLiteral("name"), adult.name},
            {QStringLiteral("avatarId"), adult.avatarId},
            {QStringLiteral("isChild"), false},
            {QStringLiteral("role"), adultRoleText(adult.role)},
            {QStringLiteral("roleCustom"), adult.roleCustom.value_or(QString())},
            {QStringLiteral("inSession"), sessionIds.contains(adult.id)}};
}
} // namespace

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
    connect(&registry_, &Registry::gameRewardsChanged, this, &AppFacade::rewardsChanged);
    connect(&registry_, &Registry::activeRewardsChanged, this, &AppFacade::rewardsChanged);
    connect(&registry_, &Registry::lookChanged, this, &AppFacade::lookChanged);
    connect(&registry_, &Registry::customThemeRevisionChanged, this,
            &AppFacade::customThemeRevisionChanged);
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

QVariant AppFacade::activeChild()
{
    const auto& child = registry_.activeChild();
    return child ? QVariant(childMap(*child)) : QVariant();
}

QVariantList AppFacade::childProfiles()
{
    QVariantList result;
    for (const auto& child : registry_.family().children())
        result.append(childMap(child));
    return result;
}

QVariantList AppFacade::adultProfiles()
{
    const FamilyState& family = registry_.family();
    QVariantList result;
    for (const auto& adult : family.adults())
        result.append(adultMap(adult, family.sessionAdultIds));
    return result;
}

QVariantList AppFacade::sessionAdults()
{
    const FamilyState& family = registry_.family();
    QVariantList result;
    for (const auto& adult : family.sessionAdults())
        result.append(adultMap(adult, family.sessionAdultIds));
    return result;
}

int AppFacade::stars()
{
    return registry_.gameRewards().stars();
}

int AppFacade::seeds()
{
    return registry_.gameRewards().seeds();
}

int AppFacade::stickerCount()
{
    return registry_.gameRewards().stickerCount();
}

QByteArray AppFacade::customMedia(const QString& mediaId, int)
{
    return registry_.customThemeService().media(mediaId).value_or(QByteArray());
}

void AppFacade::selectChild(const QString& id)
{
    try {
        registry_.familyNotifier().selectChild(id);
    } catch (const PreferencesError& error) {
        qWarning().noquote() << QStringLiteral("FamilyStore: scelta non salvata (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
}

void AppFacade::toggleSessionAdult(const QString& id)
{
    try {
        registry_.familyNotifier().toggleSessionAdult(id);
    } catch (const PreferencesError& error) {
        qWarning().noquote() << QStringLiteral("FamilyStore: scelta non salvata (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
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
