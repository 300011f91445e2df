#include "AppFacade.h"

#include "l10n/Localization.h"
#include "preferences/Preferences.h"

#include <QCoreApplication>
#include <QDebug>

namespace lunaroo {

namespace {
AppFacade* current = nullptr;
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
    // Whatever the screen: a change that did not reach the disk is said, never left silent.
    connect(&registry_, &Registry::writeRefused, this, [this] {
        Q_EMIT messageShown(
            QCoreApplication::translate("MessageBar", "Could not save. Try again."));
    });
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
    QVariantList rows;
    for (const auto& entry : licenses_.collect()) {
        rows.append(QVariantMap{{QStringLiteral("heading"), true},
                                {QStringLiteral("text"), entry.package}});
        for (const auto& paragraph : entry.paragraphs) {
            // The files wrap at 72 columns; the page reflows them to its width.
            rows.append(QVariantMap{{QStringLiteral("heading"), false},
                                    {QStringLiteral("text"), paragraph.simplified()}});
        }
    }
    return rows;
}

QVariant AppFacade::activeChild()
{
    const auto& child = registry_.activeChild();
    return child ? QVariant::fromValue(*child) : QVariant();
}

QVariantList AppFacade::childProfiles()
{
    QVariantList result;
    for (const auto& child : registry_.family().children())
        result.append(QVariant::fromValue(child));
    return result;
}

QVariantList AppFacade::adultProfiles()
{
    QVariantList result;
    for (const auto& adult : registry_.family().adults())
        result.append(QVariant::fromValue(adult));
    return result;
}

QVariantList AppFacade::sessionAdults()
{
    QVariantList result;
    for (const auto& adult : registry_.family().sessionAdults())
        result.append(QVariant::fromValue(adult));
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
    state->setLanguage(Localization::current());
    QJSEngine::setObjectOwnership(state, QJSEngine::JavaScriptOwnership);
    return state;
}

} // namespace lunaroo
