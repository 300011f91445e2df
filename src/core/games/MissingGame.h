// The rules of the what's-missing game: a table of objects and decoys dealt per round, the
// phases a round passes through, the object taken away while the curtain is down, the shuffled
// options, and whether a chosen option is the missing one.
#pragma once

#include "common/RandomSource.h"
#include "content/ContentRecords.h"

#include <QList>

namespace lunaroo {

enum class MissingPhase { listing, closing, hidden, opening, guessing };

class MissingRound {
public:
    enum class Answer { ignored, right, wrong };

    // A new round on these objects; the decoys are items not on the table (at most two are
    // used). Back to listing, nothing missing, no options.
    void deal(QList<Item> table, QList<Item> decoys);
    // No object on the table: no round can be played.
    bool empty() const { return table_.isEmpty(); }

    // The curtain comes down.
    void close();
    // One object, chosen uniformly, is taken away behind the curtain.
    void hide(const RandomSource& random);
    // The curtain goes up: the options are the missing object and the decoys, shuffled.
    void open(const RandomSource& random);
    void guess();
    // The option at `index` while guessing; ignored in any other phase, out of range, or once
    // the round is solved.
    Answer answer(int index) const;
    // The missing object was found: later taps of this round count for nothing.
    void solve() { solved_ = true; }
    bool solved() const { return solved_; }

    MissingPhase phase() const { return phase_; }
    const QList<Item>& table() const { return table_; }
    const QList<Item>& options() const { return options_; }
    // The index on the table of the object taken away, or -1 before it is chosen.
    int missing() const { return missing_; }

private:
    QList<Item> table_;
    QList<Item> decoys_;
    QList<Item> options_;
    int missing_ = -1;
    bool solved_ = false;
    MissingPhase phase_ = MissingPhase::listing;
};

} // namespace lunaroo
