#include "SoundToys.h"

#include <algorithm>
#include <cmath>

namespace lunaroo {

namespace xylophone {
int barAt(double y, double height)
{
    if (!(height > 0))
        return 0;
    const int bar = int(std::floor(y / (height / barCount)));
    return std::clamp(bar, 0, barCount - 1);
}

double widthShare(int index)
{
    return 1.0 - double(index) / 18.0;
}
} // namespace xylophone

namespace drums {
// clang-format off
const std::array<Pad, 4> pads{{
    {"🥁", "Bass drum", "Grancassa", 0xFFEE4F78, Instrument::kick, 36, "Z"},
    {"🪘", "Drum", "Tamburo", 0xFFFF9F43, Instrument::snare, 38, "X"},
    {"👏", "Clap", "Battimani", 0xFFFFD447, Instrument::clap, 39, "C"},
    {"🔔", "Bell", "Campanella", 0xFF4FC3E6, Instrument::bell, 84, "V"},
}};
// clang-format on
} // namespace drums

namespace animals {
QStringList languagesFor(WordsMode mode, TargetLanguage target)
{
    const QString native = QStringLiteral("it-IT");
    switch (mode) {
    case WordsMode::native:
        return {native};
    case WordsMode::target:
        return {localeCode(target)};
    case WordsMode::both:
        break;
    }
    return {native, localeCode(target)};
}

QList<Line> linesFor(const AnimalSound& animal, const QStringList& locales)
{
    QList<Line> lines;
    for (const QString& locale : locales) {
        const std::optional<QString> verse = animal.verse.lookup(locale);
        const std::optional<QString> cry = animal.cry.lookup(locale);
        if (verse && cry)
            lines.append({locale, *verse, *cry});
    }
    return lines;
}
} // namespace animals

QString songTitle(const Song& song, const QString& language)
{
    // Java's table of replaced ISO 639 codes, which some systems still report.
    static const QList<QPair<QString, QString>> replaced{
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    QString code = language;
    for (const auto& [old, current] : replaced)
        if (code == old)
            code = current;
    if (auto title = song.titleFor(code))
        return *title;
    if (auto title = song.titleFor(QStringLiteral("it")))
        return *title;
    return song.id;
}

} // namespace lunaroo
