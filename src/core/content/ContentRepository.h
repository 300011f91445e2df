// All built-in content in memory, read once per run in a fixed file order, plus the mix theme.
#pragma once

#include "common/RandomSource.h"
#include "content/AssetReader.h"
#include "content/ContentRecords.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace lunaroo {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContentRepository {
public:
    explicit ContentRepository(AssetReader reader = AssetReader::resources());
    ContentRepository(const ContentRepository&) = delete;
    ContentRepository& operator=(const ContentRepository&) = delete;

    // The shared repository that is never loaded: every collection empty.
    static const ContentRepository& empty();

    // Reads every content file in order; files are parsed off the UI thread one after the other.
    // Throws ContentError at the first failure; the loaded flag then stays false.
    QCoro::Task<> load();
    bool isLoaded() const { return loaded_; }

    QList<ThemeSet> themes() const { return themes_; }
    QList<Song> songs() const { return songs_; }
    QList<CurriculumWeek> weeks() const { return weeks_; }
    QList<AnimalSound> animalSounds() const { return animalSounds_; }
    QStringList avatars() const { return avatars_; }
    QStringList allItemIds() const;
    QList<Item> allItems() const { return items_; }
    // The look-alike groups of items.json, file order.
    LookAlikeGroups lookAlikes() const { return lookAlikes_; }
    // The items in order without those that clash with one kept before (itemsClash).
    QList<Item> apart(const QList<Item>& ordered) const
    {
        return withoutClashes(ordered, lookAlikes_);
    }
    QList<CosmeticItem> cosmetics(CosmeticKind kind) const { return cosmetics_.value(kind); }
    QList<TprCommand> commands() const { return commands_; }
    QList<ItemTag> tags() const { return tags_; }
    QList<Mission> missions() const { return missions_; }

    std::optional<Item> item(const QString& id) const;
    std::optional<ThemeSet> theme(const QString& id) const;
    QList<Item> itemsOf(const QString& themeId) const;
    // The first theme, in theme order, that holds the item; none when no theme does.
    std::optional<QString> themeOf(const QString& itemId) const;
    QList<Item> itemsForLanguage(const QString& themeId, const QString& code) const;
    // Up to count items not excluded, shuffled with `random` (unpredictably when empty), no two
    // of them clashing with each other or with an excluded item (itemsClash).
    QList<Item> pick(const QString& themeId, int count, const QSet<QString>& exclude = {},
                     const RandomSource& random = {}) const;
    QList<ItemTag> basketCriteriaFor(const QString& themeId, const QString& code) const;
    std::optional<QString> basketPromptFor(const QString& code) const;
    std::optional<QString> promptFor(const QString& code) const;
    QList<TprCommand> commandsFor(const QString& code) const;
    std::optional<Song> song(const QString& id) const;
    std::optional<Mission> mission(const QString& id) const;
    std::optional<CurriculumWeek> week(const QString& id) const;
    QList<Mission> missionsOfWeek(const QString& weekId) const;

    static ThemeSet mixTheme(const QList<ThemeSet>& themes);

private:
    const ThemeSet* findTheme(const QString& id) const;
    void putItem(Item item);

    AssetReader reader_;
    QList<Item> items_;
    LookAlikeGroups lookAlikes_;
    QHash<QString, qsizetype> itemIndex_;
    QList<ThemeSet> themes_;
    QList<Song> songs_;
    QStringList avatars_;
    QMap<CosmeticKind, QList<CosmeticItem>> cosmetics_;
    QList<TprCommand> commands_;
    QList<ItemTag> tags_;
    LocalizedText basketPrompt_;
    QList<QPair<QString, LocalizedText>> prompts_;
    QList<AnimalSound> animalSounds_;
    QList<CurriculumWeek> weeks_;
    QList<Mission> missions_;
    bool loaded_ = false;
    bool loading_ = false;
};

} // namespace lunaroo
