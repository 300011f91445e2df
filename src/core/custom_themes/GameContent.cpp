/*
 * Joins the built-in content with one profile's custom themes so that games need not know which
 * kind they have. A lookup by theme id tries the playable custom themes first and otherwise goes
 * to the repository. Custom themes are looked up again on each call, so edits show at once.
 */
#include "GameContent.h"

#include "content/ContentRepository.h"
#include "custom_themes/CustomThemeService.h"

#include <algorithm>

namespace lunaroo {

GameContent::GameContent(std::shared_ptr<const ContentRepository> repository,
                         std::shared_ptr<const CustomThemeService> customThemes, QString profileId)
    : repository_(std::move(repository)), customThemes_(std::move(customThemes)),
      profileId_(std::move(profileId))
{}

QList<ThemeSet> GameContent::themes(bool forLanguages) const
{
    QList<ThemeSet> result = repository_->themes();
    // The language switch is read before the theme is moved into the result.
    for (auto& [theme, items] : customThemes_->playableThemes(profileId_)) {
        if (!forLanguages || customThemes_->useForLanguages(theme.id))
            result.append(std::move(theme));
    }
    return result;
}

QList<Item> GameContent::itemsOf(const QString& themeId) const
{
    if (auto custom = customThemes_->playableTheme(profileId_, themeId))
        return custom->second;
    return repository_->itemsOf(themeId);
}

// A custom theme with too few items counts as not custom here, so its id is passed on to the
// repository.
bool GameContent::isCustom(const QString& themeId) const
{
    return customThemes_->playableTheme(profileId_, themeId).has_value();
}

QList<Item> GameContent::pick(const QString& themeId, int count, const QSet<QString>& exclude,
                              const RandomSource& random) const
{
    auto custom = customThemes_->playableTheme(profileId_, themeId);
    if (!custom)
        return repository_->pick(themeId, count, exclude, random);
    QList<Item> pool = std::move(custom->second);
    QList<Item> excluded;
    // The excluded items are collected before they leave the pool, because the clash check needs
    // the items themselves and not just their ids.
    for (const Item& item : pool) {
        if (exclude.contains(item.id))
            excluded.append(item);
    }
    pool.removeIf([&](const Item& item) { return exclude.contains(item.id); });
    shuffleWith(pool, random);
    // A negative count is treated as zero.
    return withoutClashes(pool, repository_->lookAlikes(), std::max(count, 0), excluded);
}

QList<Item> GameContent::apart(const QList<Item>& ordered) const
{
    return repository_->apart(ordered);
}

QList<Item> GameContent::itemsForLanguage(const QString& themeId, const QString& code) const
{
    auto custom = customThemes_->playableTheme(profileId_, themeId);
    if (!custom)
        return repository_->itemsForLanguage(themeId, code);
    // With the switch off the answer is an empty list, with no fallback to the repository.
    if (!customThemes_->useForLanguages(themeId))
        return {};
    QList<Item> items = std::move(custom->second);
    items.removeIf([&](const Item& item) { return !item.wordFor(code).has_value(); });
    return items;
}

QList<ItemTag> GameContent::basketCriteriaFor(const QString& themeId, const QString& code) const
{
    if (isCustom(themeId))
        return {};
    return repository_->basketCriteriaFor(themeId, code);
}

} // namespace lunaroo
