#include "RepeatGame.h"

namespace lunaroo {

QList<Item> repeatDeck(const QList<Item>& practiceOrder, int size, const RandomSource& random)
{
    QList<Item> deck = practiceOrder.mid(0, std::max(0, size));
    shuffleWith(deck, random);
    return deck;
}

qsizetype nextPosition(qsizetype position, qsizetype deckSize)
{
    return deckSize > 0 ? (position + 1) % deckSize : 0;
}

} // namespace lunaroo
