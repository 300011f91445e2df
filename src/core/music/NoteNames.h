// How a pitch is named and coloured on screen. Every pitch is a MIDI number (60 is the C of the
// middle octave); names are the Italian solfège names in both interface languages.
#pragma once

#include <QColor>
#include <QString>

namespace lunaroo::notes {

// 0 to 11, also for negative numbers.
int pitchClass(int midi);
// "Do", "Do#", … "Si".
QString name(int midi);
// The name followed by the octave (MIDI div 12 − 1): 60 is "Do4", 61 "Do#4", 36 "Do2".
QString fullName(int midi);
QRgb colour(int midi);
// Pitch classes 1, 3, 6, 8 and 10.
bool isBlack(int midi);

} // namespace lunaroo::notes
