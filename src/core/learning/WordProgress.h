// One child's learning state of one word in one target language.
#pragma once

#include "common/Json.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lunaroo {

struct WordProgress {
    static constexpr int maxBox = 4;

    QString itemId;
    QString lang;
    int box = 0;
    QDateTime lastSeen;
    QDateTime nextDue;
    int correctStreak = 0;
    // Answered right while due in box 4 since it last reached box 4: what parents are told is
    // learned has been remembered after the longest interval, not only climbed to it.
    bool mastered = false;

    // A copy seen at `lastSeen`, with each given value replaced; itemId and lang never change.
    WordProgress copyWith(QDateTime lastSeen, std::optional<int> box = std::nullopt,
                          std::optional<QDateTime> nextDue = std::nullopt,
                          std::optional<int> correctStreak = std::nullopt) const;
    // Due from nextDue on: nextDue ≤ now.
    bool isDue(const QDateTime& now) const { return nextDue <= now; }
    // Seconds until due after entering the box (clamped to 0..4): 0, 1, 3, 7, 21 days.
    static qint64 intervalOf(int box);
    // Mastered, in box 4 and not overdue: its latest review passed and it is not due again.
    bool remembered(const QDateTime& now) const;
    // Mastered and in box 4 but more than one interval overdue: worth asking again. A word
    // between the two is simply due: the adventure's review asks it.
    bool toReview(const QDateTime& now) const;

    // Diagnostic form; storage uses the word_progress_rows columns.
    Json toJson() const;

    bool operator==(const WordProgress&) const = default;
};

} // namespace lunaroo
