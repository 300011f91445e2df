#include "KeyboardMapping.h"

#include <array>

namespace lunaroo::keyboard {

namespace {
using P = PhysicalKey;
struct Key {
    PhysicalKey key;
    int semitones;
    const char* label;
};
// In the order the labels are walked.
constexpr std::array<Key, 37> kKeys{{
    {P::keyZ, 0, "Z"},         {P::keyX, 2, "X"},          {P::keyC, 4, "C"},
    {P::keyV, 5, "V"},         {P::keyB, 7, "B"},          {P::keyN, 9, "N"},
    {P::keyM, 11, "M"},        {P::comma, 12, ","},        {P::period, 14, "."},
    {P::slash, 16, "-"},       {P::keyS, 1, "S"},          {P::keyD, 3, "D"},
    {P::keyG, 6, "G"},         {P::keyH, 8, "H"},          {P::keyJ, 10, "J"},
    {P::keyL, 13, "L"},        {P::semicolon, 15, "ò"},    {P::keyQ, 12, "Q"},
    {P::keyW, 14, "W"},        {P::keyE, 16, "E"},         {P::keyR, 17, "R"},
    {P::keyT, 19, "T"},        {P::keyY, 21, "Y"},         {P::keyU, 23, "U"},
    {P::keyI, 24, "I"},        {P::keyO, 26, "O"},         {P::keyP, 28, "P"},
    {P::bracketLeft, 29, "è"}, {P::bracketRight, 31, "+"}, {P::digit2, 13, "2"},
    {P::digit3, 15, "3"},      {P::digit5, 18, "5"},       {P::digit6, 20, "6"},
    {P::digit7, 22, "7"},      {P::digit9, 25, "9"},       {P::digit0, 27, "0"},
    {P::equal, 30, "ì"},
}};
} // namespace

std::optional<int> midiFor(PhysicalKey key, int base)
{
    for (const Key& entry : kKeys)
        if (entry.key == key)
            return base + entry.semitones;
    return std::nullopt;
}

QMap<int, QString> labelsFor(int base)
{
    QMap<int, QString> labels;
    for (const Key& entry : kKeys) {
        const QString label = QString::fromUtf8(entry.label);
        QString& stored = labels[base + entry.semitones];
        stored = stored.isEmpty() ? label : stored + u' ' + label;
    }
    return labels;
}

} // namespace lunaroo::keyboard
