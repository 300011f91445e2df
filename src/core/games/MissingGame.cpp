#include "MissingGame.h"

namespace lunaroo {

namespace {
constexpr int kDecoys = 2;
} // namespace

void MissingRound::deal(QList<Item> table, QList<Item> decoys)
{
    table_ = std::move(table);
    decoys_ = std::move(decoys);
    if (decoys_.size() > kDecoys)
        decoys_.resize(kDecoys);
    options_.clear();
    missing_ = -1;
    solved_ = false;
    phase_ = MissingPhase::listing;
}

void MissingRound::close()
{
    phase_ = MissingPhase::closing;
}

void MissingRound::hide(const RandomSource& random)
{
    if (table_.isEmpty())
        return;
    missing_ = random && table_.size() > 1 ? static_cast<int>(random(table_.size())) : 0;
    phase_ = MissingPhase::hidden;
}

void MissingRound::open(const RandomSource& random)
{
    options_ = decoys_;
    if (missing_ >= 0) {
        options_.prepend(table_.at(missing_));
        shuffleWith(options_, random);
    }
    phase_ = MissingPhase::opening;
}

void MissingRound::guess()
{
    phase_ = MissingPhase::guessing;
}

MissingRound::Answer MissingRound::answer(int index) const
{
    if (phase_ != MissingPhase::guessing || solved_ || missing_ < 0 || index < 0 ||
        index >= options_.size())
        return Answer::ignored;
    return options_.at(index).id == table_.at(missing_).id ? Answer::right : Answer::wrong;
}

} // namespace lunaroo
