// The rules of the music menu's simple toys: the xylophone's bars, the drum pads, and what an
// animal says in which languages. No screen, no sound.
#pragma once

#include "audio/Instrument.h"
#include "content/ContentRecords.h"
#include "settings/AppSettings.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <array>

namespace lunaroo {

namespace xylophone {
// The bars from top to bottom: Do4 up to Do5.
inline constexpr std::array notes{60, 62, 64, 65, 67, 69, 71, 72};
inline constexpr std::array keyLabels{"Z", "X", "C", "V", "B", "N", "M", ","};
inline constexpr int barCount = int(notes.size());
// The bar under a point `y` down a column of bars `height` tall; above or below the column
// counts as the first or the last bar.
int barAt(double y, double height);
// How long bar `index` is, as a share of the full width: shorter towards the high notes.
double widthShare(int index);
} // namespace xylophone

namespace drums {
struct Pad {
    const char* emoji;
    // The label in the two interface languages.
    const char* english;
    const char* italian;
    QRgb colour;
    Instrument instrument;
    int midi;
    const char* keyLabel;
};
extern const std::array<Pad, 4> pads;
} // namespace drums

namespace animals {
// Telling is keyed by the digits 1 to 9.
inline constexpr int maxAnimals = 9;
// The note that announces the animal at `position` in the list.
inline int noteFor(int position)
{
    return 60 + 2 * position;
}
// The locale codes to tell in, in order, for the words mode.
QStringList languagesFor(WordsMode mode, TargetLanguage target);
struct Line {
    QString locale;
    QString verse;
    QString cry;
    bool operator==(const Line&) const = default;
};
// The verse and cry pairs to say: one per language that has both (with the regional fallback).
QList<Line> linesFor(const AnimalSound& animal, const QStringList& locales);
} // namespace animals

// A song's title in the interface language, then in Italian, then its id.
QString songTitle(const Song& song, const QString& language);

} // namespace lunaroo
