#include "KidBackground.h"

#include <cmath>

namespace lunaroo {

namespace {
struct Style {
    const char* name;
    QRgb stops[3];
    QRgb title;
};

// Light skies with deep titles of the same hue family; the two night skies (space, aurora)
// carry pale titles. Each title keeps at least 5:1 on every stop (tested).
const Style styles[] = {
    {"meadow", {0xFFBDE8FF, 0xFFE4F6D4, 0xFF9ED487}, 0xFF24401A},
    {"sea", {0xFFD4F3FF, 0xFF9EDCF4, 0xFF62BDE6}, 0xFF0B3558},
    {"space", {0xFF0B1030, 0xFF1F1B4D, 0xFF3A2868}, 0xFFFFF3C4},
    {"sunset", {0xFFFFE39B, 0xFFFFB487, 0xFFFF8F8F}, 0xFF5A1734},
    {"strawberry", {0xFFFFE4EC, 0xFFFFC3D3, 0xFFFF9DB6}, 0xFF6E1030},
    {"forest", {0xFFD6EFC7, 0xFF9AD188, 0xFF6BB263}, 0xFF112E16},
    {"candy", {0xFFFFF0FA, 0xFFF8D4FF, 0xFFD8C4FF}, 0xFF4A1A6B},
    {"aurora", {0xFF10233F, 0xFF1B4F66, 0xFF1F7466}, 0xFFF2FFF8},
    {"desert", {0xFFFFF2D2, 0xFFF8D99E, 0xFFE8B46E}, 0xFF4F2C0C},
    {"snow", {0xFFF7FBFF, 0xFFE2EFFA, 0xFFC5DDF3}, 0xFF1C3A60},
};

const Style& styleOf(KidBackground background)
{
    return styles[static_cast<int>(background)];
}

double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}
} // namespace

QString kidBackgroundName(KidBackground background)
{
    return QString::fromLatin1(styleOf(background).name);
}

std::optional<KidBackground> kidBackgroundFromName(const QString& name)
{
    for (const auto background : allKidBackgrounds) {
        if (name == QLatin1String(styleOf(background).name))
            return background;
    }
    return std::nullopt;
}

QList<QColor> gradientOf(KidBackground background)
{
    const Style& style = styleOf(background);
    QList<QColor> colors;
    for (const QRgb stop : style.stops)
        colors.append(QColor::fromRgba(stop));
    return colors;
}

QColor titleColorOf(KidBackground background)
{
    return QColor::fromRgba(styleOf(background).title);
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace lunaroo
