// The rules of repeat the word: the deck and moving through it.
#pragma once

#include "common/RandomSource.h"
#include "content/ContentRecords.h"

#include <QList>

namespace lunaroo {

// The first `size` items of the practice order, shuffled.
QList<Item> repeatDeck(const QList<Item>& practiceOrder, int size, const RandomSource& random);

// The position after `position`, back to the first after the last (0 for an empty deck).
qsizetype nextPosition(qsizetype position, qsizetype deckSize);

} // namespace lunaroo
