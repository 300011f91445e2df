#include "Backgrounds.h"

namespace lunaroo {

const std::array<KidBackgroundLook, 10>& kidBackgrounds()
{
    // Soft, light gradients with a dark title of the same hue; the two night skies take a
    // pale title instead.
    static const std::array<KidBackgroundLook, 10> table{{
        {"meadow", {0xFFCBEBFF, 0xFFEAF8DC, 0xFFB7E09A}, 0xFF2D5A1B},
        {"sea", {0xFFD9F4FF, 0xFFA6DEF2, 0xFF67BCDD}, 0xFF0D4863},
        {"space", {0xFF1B1F4B, 0xFF2D2B6B, 0xFF4A3A8A}, 0xFFFFF3C4},
        {"sunset", {0xFFFFE6B8, 0xFFFFC9A6, 0xFFF6A9BC}, 0xFF7A2D3A},
        {"strawberry", {0xFFFFEAF0, 0xFFFFCEDB, 0xFFFFAFC4}, 0xFF87203F},
        {"forest", {0xFFDFF2D4, 0xFFAFDB9F, 0xFF76B46F}, 0xFF1E4921},
        {"candy", {0xFFFFE8F7, 0xFFEBDFFF, 0xFFCFEBFF}, 0xFF6A2B79},
        {"aurora", {0xFF17304A, 0xFF1D6A6D, 0xFF5A4A99}, 0xFFE6FFF5},
        {"desert", {0xFFFFF2D4, 0xFFFFDEA9, 0xFFF1C283}, 0xFF774711},
        {"snow", {0xFFE9F3FF, 0xFFF7FBFF, 0xFFDCE8F6}, 0xFF2E496A},
    }};
    return table;
}

int kidBackgroundIndex(const QString& id)
{
    const auto& table = kidBackgrounds();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (id == QLatin1String(table[i].id))
            return static_cast<int>(i);
    }
    return 0;
}

const KidBackgroundLook& kidBackgroundLook(const QString& id)
{
    return kidBackgrounds()[static_cast<std::size_t>(kidBackgroundIndex(id))];
}

DecorationStyle decorationFor(const QString& backgroundId)
{
    const QString id = QLatin1String(kidBackgroundLook(backgroundId).id);
    if (id == QLatin1String("sea"))
        return DecorationStyle::bubbles;
    if (id == QLatin1String("space") || id == QLatin1String("aurora"))
        return DecorationStyle::stars;
    if (id == QLatin1String("strawberry") || id == QLatin1String("candy") ||
        id == QLatin1String("sunset") || id == QLatin1String("desert"))
        return DecorationStyle::petals;
    if (id == QLatin1String("snow"))
        return DecorationStyle::snow;
    return DecorationStyle::butterflies;
}

QVariantList Backgrounds::gradient(const QString& id) const
{
    QVariantList colours;
    for (const QRgb rgb : kidBackgroundLook(id).gradient)
        colours.append(QColor::fromRgba(rgb));
    return colours;
}

QColor Backgrounds::titleColor(const QString& id) const
{
    return QColor::fromRgba(kidBackgroundLook(id).title);
}

QStringList Backgrounds::ids() const
{
    QStringList result;
    for (const auto& look : kidBackgrounds())
        result.append(QLatin1String(look.id));
    return result;
}

} // namespace lunaroo
