#include "LookValues.h"

namespace lunaroo {

QColor LookValues::cardBackColorOf(const QString& id)
{
    static const struct {
        const char* id;
        QRgb color;
    } colors[] = {
        {"sky", 0xFF4FC3E6},   {"sun", 0xFFFFD447},       {"leaf", 0xFF69B259},
        {"lilac", 0xFFB39DDB}, {"tangerine", 0xFFFF9F43},
    };
    for (const auto& entry : colors) {
        if (id == QLatin1String(entry.id))
            return QColor::fromRgba(entry.color);
    }
    return QColor::fromRgba(0xFFEE4F78);
}

QString LookValues::cardBackSymbolOf(const QString& id)
{
    static const struct {
        const char* id;
        const char16_t* symbol;
    } symbols[] = {
        {"star", u"⭐"},    {"heart", u"\u2764\uFE0F"}, {"paw", u"🐾"},      {"moon", u"🌙"},
        {"balloon", u"🎈"}, {"ladybug", u"🐞"},         {"question", u"❓"},
    };
    for (const auto& entry : symbols) {
        if (id == QLatin1String(entry.id))
            return QString::fromUtf16(entry.symbol);
    }
    return QString::fromUtf16(u"🌸");
}

KidBackground LookValues::backgroundOf(const QString& id)
{
    return kidBackgroundFromName(id).value_or(KidBackground::meadow);
}

} // namespace lunaroo
