// The pairs game's table as a player sees it: which card shows what, and playing pairs by real
// clicks. Shared by the flows that play the game with the fake and with the real engines.
#pragma once

#include "E2eHarness.h"

#include <QStringList>

namespace lunaroo::e2e {

class MemoryTable {
public:
    explicit MemoryTable(Harness& harness) : harness_(harness) {}

    static QString card(int index) { return QStringLiteral("memoryCard%1").arg(index); }

    // The item id of each of the first `count` cards, in deal order.
    QStringList dealt(int count) const;
    bool faceUp(int index) const;
    QString banner() const;
    // A card whose item differs from the first card's.
    int mismatchFor(const QStringList& items, int first) const;
    // A tap on the table beside the cards, which turns a mismatch back.
    bool tapBesideTheCards();
    // Clicks every pair in turn, each time waiting until it shows as found.
    bool playAllPairs(const QStringList& items);

private:
    Harness& harness_;
};

} // namespace lunaroo::e2e
