#include "Profile.h"

namespace lunaroo {

using namespace json;

namespace {

template <typename Enum, size_t N>
std::optional<Enum> fromTable(const std::pair<Enum, const char*> (&table)[N], const QString& text)
{
    for (const auto& [value, name] : table) {
        if (text == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

template <typename Enum, size_t N>
QString toText(const std::pair<Enum, const char*> (&table)[N], Enum value)
{
    for (const auto& [candidate, name] : table) {
        if (candidate == value)
            return QString::fromLatin1(name);
    }
    return {};
}

const std::pair<AgeBand, const char*> kAgeBands[] = {
    {AgeBand::a23, "2-3"}, {AgeBand::a45, "4-5"}, {AgeBand::a67, "6-7"}};
const std::pair<GrammaticalGender, const char*> kGenders[] = {
    {GrammaticalGender::female, "female"},
    {GrammaticalGender::male, "male"},
    {GrammaticalGender::neutral, "neutral"}};
const std::pair<AdultRole, const char*> kRoles[] = {
    {AdultRole::mom, "mom"},         {AdultRole::dad, "dad"},   {AdultRole::grandma, "grandma"},
    {AdultRole::grandpa, "grandpa"}, {AdultRole::aunt, "aunt"}, {AdultRole::uncle, "uncle"},
    {AdultRole::other, "other"}};

Json optionalToJson(const std::optional<QString>& value)
{
    return value ? fromQString(*value) : Json(nullptr);
}

template <typename Enum, size_t N>
Enum readEnum(const std::pair<Enum, const char*> (&table)[N], const QString& text, const char* key)
{
    const auto value = fromTable(table, text);
    if (!value)
        throw JsonError(std::string("\"") + key + "\": unknown value " + text.toStdString());
    return *value;
}

} // namespace

int ageBandIndex(AgeBand band)
{
    switch (band) {
    case AgeBand::a23:
        return 0;
    case AgeBand::a45:
        return 1;
    case AgeBand::a67:
        return 2;
    }
    return 1;
}

QString ageBandText(AgeBand band)
{
    return toText(kAgeBands, band);
}
std::optional<AgeBand> ageBandFromText(const QString& text)
{
    return fromTable(kAgeBands, text);
}
QString genderText(GrammaticalGender gender)
{
    return toText(kGenders, gender);
}
std::optional<GrammaticalGender> genderFromText(const QString& text)
{
    return fromTable(kGenders, text);
}
QString adultRoleText(AdultRole role)
{
    return toText(kRoles, role);
}
std::optional<AdultRole> adultRoleFromText(const QString& text)
{
    return fromTable(kRoles, text);
}

Json ChildProfile::toJson() const
{
    Json json = Json::object();
    json["id"] = fromQString(id);
    json["name"] = fromQString(name);
    json["avatarId"] = fromQString(avatarId);
    json["gender"] = fromQString(genderText(gender));
    json["ageBand"] = fromQString(ageBandText(ageBand));
    json["nativeLang"] = fromQString(nativeLang);
    Json langs = Json::array();
    for (const auto& lang : targetLangs)
        langs.push_back(fromQString(lang));
    json["targetLangs"] = std::move(langs);
    json["activeTarget"] = optionalToJson(activeTarget);
    json["runtimeType"] = fromQString(runtimeType);
    return json;
}

ChildProfile ChildProfile::fromJson(const Json& json)
{
    ChildProfile child;
    child.id = requireString(json, "id");
    child.name = requireString(json, "name");
    child.avatarId = requireString(json, "avatarId");
    if (const auto gender = optionalString(json, "gender"))
        child.gender = readEnum(kGenders, *gender, "gender");
    child.ageBand = readEnum(kAgeBands, requireString(json, "ageBand"), "ageBand");
    child.nativeLang = optionalString(json, "nativeLang").value_or(QStringLiteral("it"));
    child.targetLangs = optionalStringList(json, "targetLangs");
    child.activeTarget = optionalString(json, "activeTarget");
    child.runtimeType = requireString(json, "runtimeType");
    return child;
}

Json AdultProfile::toJson() const
{
    Json json = Json::object();
    json["id"] = fromQString(id);
    json["name"] = fromQString(name);
    json["avatarId"] = fromQString(avatarId);
    json["role"] = fromQString(adultRoleText(role));
    json["roleCustom"] = optionalToJson(roleCustom);
    json["voiceNamePath"] = optionalToJson(voiceNamePath);
    json["runtimeType"] = fromQString(runtimeType);
    return json;
}

AdultProfile AdultProfile::fromJson(const Json& json)
{
    AdultProfile adult;
    adult.id = requireString(json, "id");
    adult.name = requireString(json, "name");
    adult.avatarId = requireString(json, "avatarId");
    if (const auto role = optionalString(json, "role"))
        adult.role = readEnum(kRoles, *role, "role");
    adult.roleCustom = optionalString(json, "roleCustom");
    adult.voiceNamePath = optionalString(json, "voiceNamePath");
    adult.runtimeType = requireString(json, "runtimeType");
    return adult;
}

const QString& profileId(const Profile& profile)
{
    return std::visit([](const auto& p) -> const QString& { return p.id; }, profile);
}

bool isChild(const Profile& profile)
{
    return std::holds_alternative<ChildProfile>(profile);
}

Json profileToJson(const Profile& profile)
{
    return std::visit([](const auto& p) { return p.toJson(); }, profile);
}

Profile profileFromJson(const Json& json)
{
    requireObject(json, "profile");
    const auto kind = optionalString(json, "runtimeType");
    if (kind == u"child")
        return ChildProfile::fromJson(json);
    if (kind == u"adult")
        return AdultProfile::fromJson(json);
    throw JsonError("profile without a known \"runtimeType\"");
}

QList<ChildProfile> FamilyState::children() const
{
    QList<ChildProfile> result;
    for (const auto& profile : profiles) {
        if (const auto* child = std::get_if<ChildProfile>(&profile))
            result.append(*child);
    }
    return result;
}

QList<AdultProfile> FamilyState::adults() const
{
    QList<AdultProfile> result;
    for (const auto& profile : profiles) {
        if (const auto* adult = std::get_if<AdultProfile>(&profile))
            result.append(*adult);
    }
    return result;
}

std::optional<ChildProfile> FamilyState::activeChild() const
{
    const auto all = children();
    if (all.isEmpty())
        return std::nullopt;
    if (activeChildId) {
        for (const auto& child : all) {
            if (child.id == *activeChildId)
                return child;
        }
    }
    return all.first();
}

QList<AdultProfile> FamilyState::sessionAdults() const
{
    auto result = adults();
    result.removeIf([&](const AdultProfile& adult) { return !sessionAdultIds.contains(adult.id); });
    return result;
}

QList<Profile> FamilyState::sessionPlayers() const
{
    QList<Profile> players;
    if (const auto child = activeChild())
        players.append(*child);
    for (const auto& adult : sessionAdults())
        players.append(adult);
    return players;
}

Json FamilyState::toJson() const
{
    Json json = Json::object();
    Json list = Json::array();
    for (const auto& profile : profiles)
        list.push_back(profileToJson(profile));
    json["profiles"] = std::move(list);
    json["activeChildId"] = optionalToJson(activeChildId);
    Json adults = Json::array();
    for (const auto& id : sessionAdultIds)
        adults.push_back(fromQString(id));
    json["sessionAdultIds"] = std::move(adults);
    return json;
}

FamilyState FamilyState::fromJson(const Json& json)
{
    requireObject(json, "family");
    FamilyState state;
    for (const auto& element : optionalArray(json, "profiles"))
        state.profiles.append(profileFromJson(element));
    state.activeChildId = optionalString(json, "activeChildId");
    state.sessionAdultIds = optionalStringList(json, "sessionAdultIds");
    return state;
}

} // namespace lunaroo
