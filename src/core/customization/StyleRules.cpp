#include "StyleRules.h"

namespace lunaroo::style {

namespace {
struct KindField {
    CosmeticKind kind;
    const char* name;
    QString Customization::*field;
};
const KindField kindFields[] = {
    {CosmeticKind::avatar, "avatar", &Customization::kidAvatarId},
    {CosmeticKind::cardBackColor, "cardBackColor", &Customization::cardBackColorId},
    {CosmeticKind::cardBackSymbol, "cardBackSymbol", &Customization::cardBackSymbolId},
    {CosmeticKind::cardBackPattern, "cardBackPattern", &Customization::cardBackPatternId},
    {CosmeticKind::background, "background", &Customization::backgroundId},
    {CosmeticKind::cursor, "cursor", &Customization::cursorId},
};

const KindField& entryOf(CosmeticKind kind)
{
    for (const auto& entry : kindFields) {
        if (entry.kind == kind)
            return entry;
    }
    Q_UNREACHABLE();
}
} // namespace

QString kindName(CosmeticKind kind)
{
    return QString::fromLatin1(entryOf(kind).name);
}

std::optional<CosmeticKind> kindFromName(const QString& name)
{
    for (const auto& entry : kindFields) {
        if (name == QLatin1String(entry.name))
            return entry.kind;
    }
    return std::nullopt;
}

QString valueOf(const Customization& look, CosmeticKind kind)
{
    return look.*entryOf(kind).field;
}

bool isAvailable(const CosmeticItem& item, int stars)
{
    return stars >= item.starsRequired;
}

bool isSelected(const CosmeticItem& item, const QString& value)
{
    return item.id == value || item.asset == value;
}

qsizetype selectedIndex(const QList<CosmeticItem>& items, const QString& value)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (isSelected(items.at(i), value))
            return i;
    }
    return -1;
}

Customization choose(const Customization& look, CosmeticKind kind, const CosmeticItem& item)
{
    Customization chosen = look;
    chosen.*entryOf(kind).field = kind == CosmeticKind::avatar ? item.asset : item.id;
    return chosen;
}

std::optional<QColor> tileColour(CosmeticKind kind, const QString& id)
{
    static const struct {
        const char* id;
        QRgb colour;
    } colours[] = {
        {"berry", 0xFFEE4F78}, {"sky", 0xFF4FC3E6},   {"sun", 0xFFFFD447},
        {"leaf", 0xFF69B259},  {"lilac", 0xFFB39DDB}, {"tangerine", 0xFFFF9F43},
    };
    if (kind != CosmeticKind::cardBackColor)
        return std::nullopt;
    for (const auto& entry : colours) {
        if (id == QLatin1String(entry.id))
            return QColor::fromRgba(entry.colour);
    }
    return std::nullopt;
}

QString avatarEmoji(const Customization& look, const QList<CosmeticItem>& avatars)
{
    for (const CosmeticItem& avatar : avatars) {
        if (avatar.id == look.kidAvatarId)
            return avatar.asset;
    }
    return look.kidAvatarId;
}

} // namespace lunaroo::style
