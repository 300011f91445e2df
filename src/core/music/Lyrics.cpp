#include "Lyrics.h"

namespace lunaroo::lyrics {

std::optional<QList<SongLyric>> chosenFor(const Song& song, const QString& targetCode)
{
    if (!song.lyrics)
        return std::nullopt;
    const auto find = [&song](const QString& code) -> std::optional<QList<SongLyric>> {
        for (const auto& [language, syllables] : *song.lyrics) {
            if (language.compare(code, Qt::CaseInsensitive) == 0 && !syllables.isEmpty())
                return syllables;
        }
        return std::nullopt;
    };
    if (auto exact = find(targetCode))
        return exact;
    if (auto base = find(targetCode.section(u'-', 0, 0)))
        return base;
    // Words the child already knows come before those of the song's own language.
    if (auto own = find(QStringLiteral("it")))
        return own;
    if (!song.language.isEmpty())
        return find(song.language);
    return std::nullopt;
}

Sung at(const QList<SongLyric>& syllables, qsizetype position, qsizetype noteCount)
{
    Sung sung;
    if (syllables.isEmpty())
        return sung;
    // The syllable that holds the position: the last one starting at or before it.
    qsizetype holding = -1;
    if (position < noteCount) {
        for (qsizetype i = 0; i < syllables.size(); ++i) {
            if (syllables.at(i).noteIndex > position)
                break;
            holding = i;
        }
    }
    // Its line (or the first line before any word, the last one after the song).
    qsizetype anchor = holding;
    if (anchor < 0)
        anchor = position >= noteCount ? syllables.size() - 1 : 0;
    qsizetype first = anchor;
    while (first > 0 && !syllables.at(first).lineStart)
        --first;
    qsizetype end = anchor + 1;
    while (end < syllables.size() && !syllables.at(end).lineStart)
        ++end;
    sung.line = syllables.mid(first, end - first);
    if (holding >= 0)
        sung.current = static_cast<int>(holding - first);
    return sung;
}

} // namespace lunaroo::lyrics
