#include "CustomThemesController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "providers/Registry.h"

#include <QCoreApplication>

namespace lunaroo {

CustomThemesController::CustomThemesController(QObject* parent) : QObject(parent) {}

CustomThemesController::CustomThemesController(Registry& registry, QObject* parent)
    : QObject(parent)
{
    watch(&registry);
}

void CustomThemesController::componentComplete()
{
    if (auto* app = appFacadeFor(this))
        watch(&app->registry());
}

void CustomThemesController::watch(Registry* registry)
{
    registry_ = registry;
    connect(registry, &Registry::customThemeRevisionChanged, this,
            &CustomThemesController::rebuild);
    connect(registry, &Registry::activeChildChanged, this, &CustomThemesController::rebuild);
    rebuild();
}

QString CustomThemesController::fourPhotosHint()
{
    return QCoreApplication::translate(
        "CustomThemesPage", "At least 4 photos are needed for the theme to show up in games");
}

QString CustomThemesController::subtitleFor(int photos)
{
    const QString count = photos == 0 ? QCoreApplication::translate("CustomThemesPage", "No photos")
                                      : QCoreApplication::translate("CustomThemesPage",
                                                                    "%n photo(s)", nullptr, photos);
    if (photos >= CustomThemeService::playableItemCount)
        return count;
    return count + QStringLiteral(" · ") + fourPhotosHint();
}

void CustomThemesController::rebuild()
{
    if (!registry_)
        return;
    const CustomThemeService& service = registry_->customThemeService();
    QVariantList themes;
    for (const CustomThemeRow& theme : service.themesOf(registry_->activeProfileId())) {
        const int photos = int(service.itemsOf(theme.id).size());
        themes.append(QVariantMap{
            {QStringLiteral("id"), theme.id},
            {QStringLiteral("icon"), theme.icon},
            {QStringLiteral("name"), theme.name},
            {QStringLiteral("subtitle"), subtitleFor(photos)},
        });
    }
    if (themes == themes_)
        return;
    themes_ = std::move(themes);
    Q_EMIT themesChanged();
}

} // namespace lunaroo
