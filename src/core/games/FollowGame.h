// The rules of the follow-me game: the buttons' notes and colours, a sequence that grows by a
// random step after each success (starting at two), or one a grown-up records and hands over,
// and the child's taps checked step by step.
#pragma once

#include "common/RandomSource.h"

#include <QList>
#include <QRgb>
#include <array>

namespace lunaroo {

enum class FollowPhase { ready, showing, waiting, recording };

class FollowRound {
public:
    enum class Tap {
        sound,    // not counted: between sequences or while it plays
        recorded, // a step added to the grown-up's sequence
        step,     // the next step, right
        done,     // the last step, right: the sequence is complete
        mistake,  // a wrong step: the same sequence again
    };

    static constexpr std::array<int, 6> notes{60, 62, 64, 67, 69, 72};
    static constexpr std::array<QRgb, 6> colours{0xFFEE4F78, 0xFF4FC3E6, 0xFFFFD447,
                                                 0xFF69B259, 0xFFB39DDB, 0xFFFF9F43};
    static int noteOf(int button) { return notes[static_cast<size_t>(button) % notes.size()]; }
    static QRgb colourOf(int button)
    {
        return colours[static_cast<size_t>(button) % colours.size()];
    }

    // A new game on this many buttons: no sequence, ready.
    void reset(int buttons);
    // The game's next sequence: the old one and random steps until it is one longer (two long
    // when there was none).
    void grow(const RandomSource& random);
    // The sequence plays: taps only sound, nothing repeated yet.
    void show();
    // The child repeats from the first step.
    void wait();
    // The grown-up taps a new sequence.
    void record();
    // Hands the recorded sequence to the child; false (nothing changes) without a step.
    bool handOver();
    void toReady() { phase_ = FollowPhase::ready; }
    Tap tap(int button);

    FollowPhase phase() const { return phase_; }
    const QList<int>& sequence() const { return sequence_; }
    int progress() const { return progress_; }
    int buttons() const { return buttons_; }

private:
    QList<int> sequence_;
    int progress_ = 0;
    int buttons_ = 0;
    FollowPhase phase_ = FollowPhase::ready;
};

} // namespace lunaroo
