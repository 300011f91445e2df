#include "BasketGame.h"

#include <algorithm>

namespace lunaroo {

std::optional<ItemTag> chooseCriterion(const QList<ItemTag>& criteria, const QString& previousId,
                                       const RandomSource& random)
{
    QList<ItemTag> candidates;
    for (const ItemTag& tag : criteria)
        if (tag.id != previousId)
            candidates.append(tag);
    if (candidates.isEmpty())
        return criteria.isEmpty() ? std::nullopt : std::optional<ItemTag>(criteria.first());
    const RandomSource draw = random ? random : unpredictableRandom();
    return candidates.at(candidates.size() > 1 ? draw(candidates.size()) : 0);
}

std::optional<ItemTag> chooseCriterionWithMatch(QList<ItemTag> criteria, const QList<Item>& items,
                                                const QString& previousId,
                                                const RandomSource& random)
{
    criteria.removeIf([&](const ItemTag& tag) { return !anyMatches(items, tag.id); });
    return chooseCriterion(criteria, previousId, random);
}

int matchingOnTray(qsizetype matching, int size)
{
    return std::max(2, static_cast<int>(std::min<qsizetype>(matching, size / 2)));
}

QList<Item> trayFor(const QList<Item>& items, const QString& criterionId, int size,
                    const RandomSource& random)
{
    QList<Item> matching;
    QList<Item> others;
    for (const Item& item : items)
        (item.hasTag(criterionId) ? matching : others).append(item);
    shuffleWith(matching, random);
    shuffleWith(others, random);
    const int m = matchingOnTray(matching.size(), size);
    QList<Item> tray = matching.mid(0, m);
    tray.append(others.mid(0, std::max(0, size - m)));
    shuffleWith(tray, random);
    return tray;
}

bool anyMatches(const QList<Item>& items, const QString& criterionId)
{
    return std::any_of(items.cbegin(), items.cend(),
                       [&](const Item& item) { return item.hasTag(criterionId); });
}

std::optional<QString> basketPrompt(const std::optional<QString>& prompt,
                                    const std::optional<QString>& label)
{
    if (!prompt || !label)
        return std::nullopt;
    QString text = *prompt;
    text.replace(QStringLiteral("{what}"), *label);
    return text;
}

} // namespace lunaroo
