// The rules of the pairs game: dealing, turning cards, pairs, turns and scores, the stars of a
// finished game, the players of a game in turns, and the grid that makes the cards largest.
#pragma once

#include "content/ContentRecords.h"
#include "family/Profile.h"
#include "games/GameConfig.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <optional>

namespace lunaroo {

struct MemoryCard {
    Item item = {};
    bool faceUp = false;
    bool matched = false;

    bool operator==(const MemoryCard&) const = default;
};

enum class MemoryBanner { none, pair, turnBack };

class MemoryRound {
public:
    enum class Tap {
        ignored,    // finished, out of range, or a card already up
        turnedBack, // the tap only turned two unmatched cards back
        first,      // the first card of a move is up
        pair,       // the second card matches the first
        mismatch,   // the second card differs: both wait to be turned back
    };
    struct TapOutcome {
        Tap kind = Tap::ignored;
        // The card turned face up by this tap, if any.
        std::optional<int> turned = std::nullopt;
        bool finished = false;
    };
    using Shuffle = std::function<void(QList<MemoryCard>&)>;

    // Two cards per item, shuffled (by default uniformly at random), everything reset.
    void deal(const QList<Item>& items, int playerCount, const Shuffle& shuffle = {});
    TapOutcome tap(int index);
    // Turns the two waiting cards down and, with two or more players, passes the turn.
    // False when nothing was waiting.
    bool turnBack();

    const QList<MemoryCard>& cards() const { return cards_; }
    std::optional<int> first() const { return first_; }
    std::optional<int> second() const { return second_; }
    bool waiting() const { return waiting_; }
    bool finished() const { return finished_; }
    int currentPlayer() const { return currentPlayer_; }
    // One entry per player, at least one.
    const QList<int>& scores() const { return scores_; }
    MemoryBanner banner() const { return banner_; }
    int playerCount() const { return playerCount_; }

private:
    QList<MemoryCard> cards_;
    std::optional<int> first_;
    std::optional<int> second_;
    bool waiting_ = false;
    bool finished_ = false;
    int currentPlayer_ = 0;
    QList<int> scores_{0};
    MemoryBanner banner_ = MemoryBanner::none;
    int playerCount_ = 0;
};

// Stars for a finished game: cards ÷ 8 + 1.
inline int memoryStars(int cards)
{
    return cards / 8 + 1;
}

// Nobody when playing together; otherwise the config's players still in the family, in
// config order, or the session players when that gives fewer than two.
QList<Profile> memoryPlayers(const GameConfig& config, const FamilyState& family);

struct MemoryGrid {
    int columns = 1;
    int rows = 1;
    double side = 0;

    bool operator==(const MemoryGrid&) const = default;
};

class MemoryGridLayout {
public:
    static constexpr double gap = 10;
    static constexpr double maxSide = 300;

    // The columns, rows and square cell side that make `count` cards largest in `size`;
    // ties keep fewer columns.
    static MemoryGrid best(QSizeF size, int count);
    // The inner margin of a card cell: 3.5% of the side, within 4..14.
    static double cardMargin(double side);
    // The top-left corner of card `index` inside the grid's box: rows flow in table order,
    // each centred, so a short last row sits in the middle.
    static QPointF cellOrigin(const MemoryGrid& grid, int count, int index);
};

} // namespace lunaroo
