// The rules of the basket: the criterion of a round, the pictures on its tray and the prompt.
#pragma once

#include "common/RandomSource.h"
#include "content/ContentRecords.h"

#include <QList>
#include <optional>

namespace lunaroo {

// The criterion of the next round: drawn uniformly among the criteria other than the previous
// one (by id). A theme with a single criterion plays it again rather than stopping; none
// without criteria.
std::optional<ItemTag> chooseCriterion(const QList<ItemTag>& criteria, const QString& previousId,
                                       const RandomSource& random);

// As chooseCriterion, among the criteria with at least one match in `items` (the pictures a
// tray may take, after the look-alike filter): a round without a match would never end. None
// when no criterion has one.
std::optional<ItemTag> chooseCriterionWithMatch(QList<ItemTag> criteria, const QList<Item>& items,
                                                const QString& previousId,
                                                const RandomSource& random);

// How many matching pictures go on a tray of `size`: min(matching, size ÷ 2), at least 2.
int matchingOnTray(qsizetype matching, int size);

// The first m matching items and the first size − m others, each group shuffled first, then
// shuffled together (fewer when there are fewer).
QList<Item> trayFor(const QList<Item>& items, const QString& criterionId, int size,
                    const RandomSource& random);

bool anyMatches(const QList<Item>& items, const QString& criterionId);

// The template with every "{what}" replaced by the label; none without either.
std::optional<QString> basketPrompt(const std::optional<QString>& prompt,
                                    const std::optional<QString>& label);

} // namespace lunaroo
