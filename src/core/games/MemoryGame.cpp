#include "MemoryGame.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace lunaroo {

void MemoryRound::deal(const QList<Item>& items, int playerCount, const Shuffle& shuffle)
{
    cards_.clear();
    for (const Item& item : items) {
        cards_.append(MemoryCard{item, false, false});
        cards_.append(MemoryCard{item, false, false});
    }
    if (shuffle)
        shuffle(cards_);
    else
        std::shuffle(cards_.begin(), cards_.end(), *QRandomGenerator::global());
    first_.reset();
    second_.reset();
    waiting_ = false;
    finished_ = false;
    currentPlayer_ = 0;
    playerCount_ = std::max(0, playerCount);
    scores_ = QList<int>(std::max(1, playerCount_), 0);
    banner_ = MemoryBanner::none;
}

MemoryRound::TapOutcome MemoryRound::tap(int index)
{
    if (finished_)
        return {};
    if (waiting_) {
        turnBack();
        return {Tap::turnedBack, std::nullopt, false};
    }
    if (index < 0 || index >= cards_.size())
        return {};
    MemoryCard& card = cards_[index];
    if (card.faceUp || card.matched)
        return {};
    card.faceUp = true;
    banner_ = MemoryBanner::none;
    if (!first_) {
        first_ = index;
        return {Tap::first, index, false};
    }
    second_ = index;
    MemoryCard& other = cards_[*first_];
    if (other.item.id == card.item.id) {
        other.matched = true;
        card.matched = true;
        first_.reset();
        second_.reset();
        banner_ = MemoryBanner::pair;
        ++scores_[std::clamp(currentPlayer_, 0, int(scores_.size()) - 1)];
        finished_ = std::all_of(cards_.cbegin(), cards_.cend(),
                                [](const MemoryCard& c) { return c.matched; });
        return {Tap::pair, index, finished_};
    }
    waiting_ = true;
    banner_ = MemoryBanner::turnBack;
    return {Tap::mismatch, index, false};
}

bool MemoryRound::turnBack()
{
    if (!waiting_)
        return false;
    for (const auto& index : {first_, second_}) {
        if (index)
            cards_[*index].faceUp = false;
    }
    first_.reset();
    second_.reset();
    waiting_ = false;
    banner_ = MemoryBanner::none;
    if (playerCount_ >= 2)
        currentPlayer_ = (currentPlayer_ + 1) % playerCount_;
    return true;
}

QList<Profile> memoryPlayers(const GameConfig& config, const FamilyState& family)
{
    if (config.playMode != PlayMode::turns)
        return {};
    QList<Profile> players;
    for (const QString& id : config.playerIds) {
        for (const Profile& profile : family.profiles) {
            if (profileId(profile) == id) {
                players.append(profile);
                break;
            }
        }
    }
    if (players.size() < 2)
        players = family.sessionPlayers();
    return players;
}

MemoryGrid MemoryGridLayout::best(QSizeF size, int count)
{
    if (count < 1)
        return {1, 1, 0};
    MemoryGrid best{1, count, 0};
    for (int c = 1; c <= count; ++c) {
        const int r = (count + c - 1) / c;
        const double w = (size.width() - (c + 1) * gap) / c;
        const double h = (size.height() - (r + 1) * gap) / r;
        const double side = std::min(w, h);
        if (side > best.side)
            best = {c, r, side};
    }
    best.side = std::min(best.side, maxSide);
    return best;
}

QPointF MemoryGridLayout::cellOrigin(const MemoryGrid& grid, int count, int index)
{
    const int columns = std::max(1, grid.columns);
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    const double step = grid.side + gap;
    const double shift = (columns - inRow) * step / 2;
    return {gap + shift + (index % columns) * step, gap + row * step};
}

double MemoryGridLayout::cardMargin(double side)
{
    return std::clamp(side * 0.035, 4.0, 14.0);
}

} // namespace lunaroo
