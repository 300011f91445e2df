// Which curriculum week each child is in, when its words are known well enough, and the
// progress figures of the parents' pages.
#pragma once

#include "content/ContentRecords.h"

#include <QMap>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class ContentRepository;
class Preferences;
class SrsService;

class CurriculumService {
public:
    static constexpr int recognisedBox = 3;
    static constexpr double completeShare = 0.7;
    static constexpr int reviewLimit = 12;

    CurriculumService(std::shared_ptr<Preferences> preferences,
                      std::shared_ptr<const ContentRepository> repository,
                      std::shared_ptr<SrsService> srs);

    // "curriculum_week_{childId}"
    static QString storageKey(const QString& childId);
    // "curriculum_laps_{childId}": how many times the child has completed the last week.
    static QString lapsKey(const QString& childId);

    // The stored week, or the first week when none is stored or the id is gone; nothing when
    // the content has no weeks.
    std::optional<CurriculumWeek> currentWeek(const QString& childId) const;
    // Throws PreferencesError when the store refuses the write.
    QCoro::Task<> setWeek(QString childId, QString weekId);
    bool isWeekComplete(const QString& childId, const CurriculumWeek& week,
                        const QString& lang) const;
    int recognisedCount(const QString& childId, const CurriculumWeek& week,
                        const QString& lang) const;
    // Moves on by one week when the current one is complete; after the last week the child
    // starts the weeks again, reviewing (the laps count goes up).
    QCoro::Task<std::optional<CurriculumWeek>> advanceIfReady(QString childId, QString lang);
    // The child has completed every week at least once.
    bool allWeeksDone(const QString& childId) const;
    QList<Mission> missionsOf(const CurriculumWeek& week) const;
    // Finds an item the content does not hold (a photo of a home-made theme).
    using ItemLookup = std::function<std::optional<Item>(const QString& itemId)>;
    // Due words as content items, earliest due first, at most 12; ids the content does not know
    // are asked of `more`, and skipped when it does not know them either.
    QList<Item> wordsToReview(const QString& childId, const QString& lang,
                              const ItemLookup& more = {}) const;
    // Words remembered: passed their latest review in box 4 and not due again yet.
    int learnedTotal(const QString& childId, const QString& lang) const;
    // Words that were remembered but are more than one interval overdue.
    int toReviewTotal(const QString& childId, const QString& lang) const;
    // The words by state as parents see them: state 4 ("learned") holds the remembered words
    // only; the other words of box 4 are shown with state 3.
    QMap<int, int> boxCounts(const QString& childId, const QString& lang) const;
    // "Week {n}: {theme}" as the adventure names it: n the part of the id after its last "-",
    // the theme's label in `language`, else in Italian, else its id; the id alone when the
    // content does not know the theme.
    static QString weekTitle(const CurriculumWeek& week, const ContentRepository& repository,
                             const QString& language);
    // The week's words, for games that ask them first; empty without a week.
    QStringList weekWords(const QString& childId) const;

private:
    std::shared_ptr<Preferences> preferences_;
    std::shared_ptr<const ContentRepository> repository_;
    std::shared_ptr<SrsService> srs_;
};

} // namespace lunaroo
