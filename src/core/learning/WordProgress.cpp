#include "WordProgress.h"

#include <algorithm>

namespace lunaroo {

WordProgress WordProgress::copyWith(QDateTime lastSeen, std::optional<int> box,
                                    std::optional<QDateTime> nextDue,
                                    std::optional<int> correctStreak) const
{
    WordProgress copy = *this;
    copy.lastSeen = std::move(lastSeen);
    if (box)
        copy.box = *box;
    if (nextDue)
        copy.nextDue = std::move(*nextDue);
    if (correctStreak)
        copy.correctStreak = *correctStreak;
    return copy;
}

qint64 WordProgress::intervalOf(int box)
{
    static constexpr qint64 day = 86400;
    static constexpr qint64 intervals[maxBox + 1] = {0, day, 3 * day, 7 * day, 21 * day};
    return intervals[std::clamp(box, 0, maxBox)];
}

bool WordProgress::remembered(const QDateTime& now) const
{
    return mastered && box >= maxBox && now <= nextDue;
}

bool WordProgress::toReview(const QDateTime& now) const
{
    return mastered && box >= maxBox && now > nextDue.addSecs(intervalOf(maxBox));
}

Json WordProgress::toJson() const
{
    return Json{{"itemId", json::fromQString(itemId)},
                {"lang", json::fromQString(lang)},
                {"box", box},
                {"lastSeen", json::fromQString(lastSeen.toString(Qt::ISODate))},
                {"nextDue", json::fromQString(nextDue.toString(Qt::ISODate))},
                {"correctStreak", correctStreak},
                {"mastered", mastered}};
}

} // namespace lunaroo
