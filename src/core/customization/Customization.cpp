#include "Customization.h"

namespace lunaroo {

namespace {
struct Field {
    const char* key;
    QString Customization::*member;
};
const Field fields[] = {
    {"kidAvatarId", &Customization::kidAvatarId},
    {"cardBackColorId", &Customization::cardBackColorId},
    {"cardBackSymbolId", &Customization::cardBackSymbolId},
    {"backgroundId", &Customization::backgroundId},
    {"cardBackPatternId", &Customization::cardBackPatternId},
    {"cursorId", &Customization::cursorId},
};
} // namespace

Json Customization::toJson() const
{
    Json object = Json::object();
    for (const auto& field : fields)
        object[field.key] = json::fromQString(this->*field.member);
    if (!givenAvatarId.isEmpty())
        object["givenAvatarId"] = json::fromQString(givenAvatarId);
    return object;
}

QString Customization::toJsonText() const
{
    return QString::fromStdString(toJson().dump());
}

Customization Customization::fromJson(const Json& value)
{
    json::requireObject(value, "look");
    Customization look;
    for (const auto& field : fields) {
        if (auto text = json::optionalString(value, field.key))
            look.*field.member = std::move(*text);
    }
    if (auto given = json::optionalString(value, "givenAvatarId"))
        look.givenAvatarId = std::move(*given);
    return look;
}

std::optional<Customization> Customization::fromJsonText(const QString& text)
{
    try {
        return fromJson(json::parse(text.toUtf8()));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace lunaroo
