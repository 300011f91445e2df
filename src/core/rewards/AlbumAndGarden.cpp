#include "AlbumAndGarden.h"

#include <QHash>
#include <algorithm>

namespace lunaroo {

namespace album {
Slot slotFor(int count)
{
    return {count > 0, count >= 2};
}

QList<ThemeSet> pagesOf(const QList<ThemeSet>& themes)
{
    QList<ThemeSet> pages;
    std::copy_if(themes.cbegin(), themes.cend(), std::back_inserter(pages),
                 [](const ThemeSet& theme) { return theme.id != mixThemeId; });
    return pages;
}

QString themeLabel(const ThemeSet& theme, const QString& language)
{
    if (auto label = theme.labelFor(language))
        return *label;
    return theme.labelFor(QStringLiteral("it")).value_or(theme.id);
}

bool isComplete(const QList<Item>& items, const QMap<QString, int>& stickers)
{
    return !items.isEmpty() && std::all_of(items.cbegin(), items.cend(), [&](const Item& item) {
        return stickers.value(item.id) > 0;
    });
}

QList<AdultProfile> recipients(const FamilyState& family)
{
    const QList<AdultProfile> playing = family.sessionAdults();
    return playing.isEmpty() ? family.adults() : playing;
}
} // namespace album

namespace garden {
bool isNight(QTime time)
{
    return time.hour() >= 20 || time.hour() < 6;
}

QList<QPair<GardenRow, Item>> plantsOf(const QList<GardenRow>& garden, const QList<Item>& items)
{
    QHash<QString, const Item*> byId;
    for (const Item& item : items)
        byId.insert(item.id, &item);
    QList<QPair<GardenRow, Item>> plants;
    for (const GardenRow& row : garden)
        if (const Item* item = byId.value(row.plantItemId))
            plants.append({row, *item});
    return plants;
}
} // namespace garden

} // namespace lunaroo
