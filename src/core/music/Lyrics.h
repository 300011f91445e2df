// The words of a song as the player shows them: the language chosen for the learner, cut into
// lines, and the syllable sung at a position of the song.
#pragma once

#include "content/ContentRecords.h"

#include <QList>
#include <optional>

namespace lunaroo::lyrics {

// The learner's language ("es-419", then "es"), else the child's own ("it"), else the song's
// own, else none.
std::optional<QList<SongLyric>> chosenFor(const Song& song, const QString& targetCode);

struct Sung {
    // The syllables of the line being sung.
    QList<SongLyric> line;
    // The syllable of the line that holds the note at the position; -1 before its first note
    // (a pick-up without words) and after the song.
    int current = -1;
};

// The line that holds the note at `position` (the next note to play) and its syllable; a
// position before the first syllable shows the first line, one past the end the last line.
// Syllables out of order or past the notes are never trusted to index anything.
Sung at(const QList<SongLyric>& syllables, qsizetype position, qsizetype noteCount);

} // namespace lunaroo::lyrics
