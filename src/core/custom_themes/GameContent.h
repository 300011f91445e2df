// The per-child view of playable themes: built-in themes from the repository and the child's
// playable custom themes, answered alike.
#pragma once

#include "common/RandomSource.h"
#include "content/ContentRecords.h"

#include <QSet>
#include <memory>

namespace lunaroo {

class ContentRepository;
class CustomThemeService;

class GameContent {
public:
    GameContent(std::shared_ptr<const ContentRepository> repository,
                std::shared_ptr<const CustomThemeService> customThemes, QString profileId);

    const QString& profileId() const { return profileId_; }
    const ContentRepository& repository() const { return *repository_; }

    // Built-in themes, then the playable custom ones; for a game that speaks the target
    // language only those whose useForLanguages switch is on.
    QList<ThemeSet> themes(bool forLanguages) const;
    QList<Item> itemsOf(const QString& themeId) const;
    bool isCustom(const QString& themeId) const;
    // Up to count items not excluded, shuffled with `random` (unpredictably when empty), no two
    // of them clashing with each other or with an excluded item (itemsClash).
    QList<Item> pick(const QString& themeId, int count, const QSet<QString>& exclude = {},
                     const RandomSource& random = {}) const;
    QList<Item> itemsForLanguage(const QString& themeId, const QString& code) const;
    // The items in order without each one that clashes with one kept before it: the same word in
    // some language or one look-alike group (itemsClash). The games that draw a round or a scene
    // from itemsForLanguage pass it through here; pick does it by itself.
    QList<Item> apart(const QList<Item>& ordered) const;
    // Custom themes have no sorting criteria.
    QList<ItemTag> basketCriteriaFor(const QString& themeId, const QString& code) const;

private:
    std::shared_ptr<const ContentRepository> repository_;
    std::shared_ptr<const CustomThemeService> customThemes_;
    QString profileId_;
};

} // namespace lunaroo
