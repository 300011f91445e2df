/*
 * Counts and removes what one profile owns, walking its themes and then each theme's items through
 * the custom theme service. Removal passes the collected media ids to the database, then clears
 * the preferences.
 */
#include "FamilyData.h"

#include "adventure/AdventurePlan.h"
#include "custom_themes/CustomThemeService.h"
#include "db/AppDatabase.h"
#include "family/FamilyNotifier.h"
#include "learning/CurriculumService.h"
#include "preferences/Preferences.h"

namespace lunaroo {

ProfileFootprint FamilyData::footprint(const QString& profileId) const
{
    ProfileFootprint found;
    for (const CustomThemeRow& theme : customThemes_.themesOf(profileId)) {
        ++found.themes;
        for (const CustomItemRow& item : customThemes_.itemsOf(theme.id)) {
            ++found.photos;
            // The photo is among the item's media, so one is subtracted: three media count as two
            // voices.
            found.voices += static_cast<int>(CustomThemeService::mediaOf(item).size()) - 1;
        }
    }
    return found;
}

void FamilyData::removeProfile(const QString& profileId)
{
    QStringList mediaIds;
    for (const CustomThemeRow& theme : customThemes_.themesOf(profileId)) {
        for (const CustomItemRow& item : customThemes_.itemsOf(theme.id))
            mediaIds += CustomThemeService::mediaOf(item);
    }
    database_.removeProfileRows(profileId, mediaIds);
    preferences_.remove(CurriculumService::storageKey(profileId));
    preferences_.remove(AdventurePlan::counterKey(profileId));
    // Goes last, so that a throw in an earlier step leaves the profile listed.
    family_.remove(profileId);
}

} // namespace lunaroo
