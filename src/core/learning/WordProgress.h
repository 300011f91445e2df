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

    // A copy seen at `lastSeen`, with each given value replaced; itemId and lang never change.
    WordProgress copyWith(QDateTime lastSeen, std::optional<int> box = std::nullopt,
                          std::optional<QDateTime> nextDue = std::nullopt,
                          std::optional<int> correctStreak = std::nullopt) const;
    // Due from nextDue on: nextDue ≤ now.
    bool isDue(const QDateTime& now) const { return nextDue <= now; }
    // Seconds until due after entering the box (clamped to 0..4): 0, 1, 3, 7, 21 days.
    static qint64 intervalOf(int box);

    // Diagnostic form; storage uses the word_progress_rows columns.
    Json toJson() const;

    bool operator==(const WordProgress&) const = default;
};

} // namespace lunaroo
