// The computer keyboard as a music keyboard: the bottom letter row plays the white keys of an
// octave and a third above a base note, the home row the black keys between them, the top
// letter row starts again an octave up with the digit row as its black keys. Keys go by their
// physical position; the labels are those printed there on an Italian keyboard.
#pragma once

#include "input/PhysicalKey.h"

#include <QMap>
#include <QString>
#include <optional>

namespace lunaroo::keyboard {

// base + the key's semitones, or none for a key that plays nothing.
std::optional<int> midiFor(PhysicalKey key, int base);
// The text to print on each on-screen key when the keyboard's base note is `base`; a number
// reached from two keys gets both labels, separated by a blank.
QMap<int, QString> labelsFor(int base);

} // namespace lunaroo::keyboard
