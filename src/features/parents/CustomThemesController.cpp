#include "CustomThemesController.h"

#include "custom_themes/CustomThemeService.h"

#include <QCoreApplication>

namespace lunaroo {

void CustomThemesController::onAttached()
{
    watch({Change::customThemes, Change::activeChild}, [this] { rebuild(); });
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
    if (!attached())
        return;
    const CustomThemeService& service = services().customThemes();
    QVariantList themes;
    for (const CustomThemeRow& theme : service.themesOf(profileId())) {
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
