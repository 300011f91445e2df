// The rule keeper of a play-along song: it walks the song's notes one by one and decides, for
// each key pressed, which note sounds and whether the song moves on. No screen, no sound.
#pragma once

#include "content/ContentRecords.h"

#include <QList>
#include <optional>

namespace lunaroo {

// In this order: every press plays the song's next note; only the right key moves on; the
// player plays the song by itself (the engine is not asked).
enum class SongMode { magic, guided, listen };

class SongEngine {
public:
    enum class Outcome { movedOn, wrongKey, afterEnd };
    struct Press {
        int midi = 0; // the note to sound
        Outcome outcome = Outcome::movedOn;
        bool operator==(const Press&) const = default;
    };

    static constexpr qsizetype upcomingCount = 8;

    explicit SongEngine(QList<SongNote> notes) : notes_(std::move(notes)) {}

    bool isFinished() const { return position_ >= notes_.size(); }
    qsizetype position() const { return position_; }
    std::optional<int> expectedMidi() const;
    // The notes from the position on, at most eight.
    QList<SongNote> upcoming() const;
    Press press(int midi, SongMode mode);
    void restart() { position_ = 0; }
    // The song playing by itself moves on a note.
    void step()
    {
        if (!isFinished())
            ++position_;
    }

private:
    QList<SongNote> notes_;
    qsizetype position_ = 0;
};

// The keys the song player shows: whole octaves from the C at or below the lowest note to the
// B at or above the highest, at least three octaves.
struct KeyboardRange {
    int low = 60;
    int high = 95;
    bool operator==(const KeyboardRange&) const = default;
};
KeyboardRange keyboardRangeFor(const QList<SongNote>& notes);
// The computer keys' base note: `offset` octaves from the keyboard's low note, kept to 24…96.
int computerKeyBase(int octaveOffset, int low);

} // namespace lunaroo
