#include "NoteNames.h"

#include <array>

namespace lunaroo::notes {

namespace {
struct Note {
    const char* name;
    QRgb colour;
};
constexpr std::array<Note, 12> kNotes{{
    {"Do", 0xFFEE4F78},
    {"Do#", 0xFFD16A8B},
    {"Re", 0xFFFF9F43},
    {"Re#", 0xFFE0A15A},
    {"Mi", 0xFFFFD447},
    {"Fa", 0xFF69B259},
    {"Fa#", 0xFF7FC08E},
    {"Sol", 0xFF4FC3E6},
    {"Sol#", 0xFF6FA8D6},
    {"La", 0xFFB39DDB},
    {"La#", 0xFFA48CC9},
    {"Si", 0xFFF08FB0},
}};

// Division rounding towards minus infinity, so that octaves below 0 follow on.
int floorDiv(int a, int b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
} // namespace

int pitchClass(int midi)
{
    return ((midi % 12) + 12) % 12;
}

QString name(int midi)
{
    return QString::fromLatin1(kNotes[static_cast<std::size_t>(pitchClass(midi))].name);
}

QString fullName(int midi)
{
    return name(midi) + QString::number(floorDiv(midi, 12) - 1);
}

QRgb colour(int midi)
{
    return kNotes[static_cast<std::size_t>(pitchClass(midi))].colour;
}

bool isBlack(int midi)
{
    switch (pitchClass(midi)) {
    case 1:
    case 3:
    case 6:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

} // namespace lunaroo::notes
