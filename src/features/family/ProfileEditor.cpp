#include "ProfileEditor.h"

#include "family/FamilyNotifier.h"

#include <QDebug>
#include <algorithm>

namespace lunaroo {

namespace {

template <typename Enum, size_t N>
std::optional<Enum> byName(const std::pair<Enum, const char*> (&table)[N], const QString& name)
{
    for (const auto& [value, text] : table) {
        if (name == QLatin1String(text))
            return value;
    }
    return std::nullopt;
}

template <typename Enum, size_t N>
QString nameOf(const std::pair<Enum, const char*> (&table)[N], Enum value)
{
    for (const auto& [candidate, text] : table) {
        if (candidate == value)
            return QString::fromLatin1(text);
    }
    return {};
}

// The value names the page uses (the stored texts of the age bands differ: "2-3").
const std::pair<AgeBand, const char*> kBandNames[] = {
    {AgeBand::a23, "a23"}, {AgeBand::a45, "a45"}, {AgeBand::a67, "a67"}};
const std::pair<GrammaticalGender, const char*> kGenderNames[] = {
    {GrammaticalGender::female, "female"},
    {GrammaticalGender::male, "male"},
    {GrammaticalGender::neutral, "neutral"}};
const std::pair<AdultRole, const char*> kRoleNames[] = {
    {AdultRole::mom, "mom"},         {AdultRole::dad, "dad"},   {AdultRole::grandma, "grandma"},
    {AdultRole::grandpa, "grandpa"}, {AdultRole::aunt, "aunt"}, {AdultRole::uncle, "uncle"},
    {AdultRole::other, "other"}};

} // namespace

void ProfileEditor::onAttached()
{
    watch({Change::content}, [this] { Q_EMIT avatarsChanged(); });
    Q_EMIT avatarsChanged();
}

void ProfileEditor::setEditsChild(bool editsChild)
{
    if (editsChild_ == editsChild)
        return;
    editsChild_ = editsChild;
    startOver();
    Q_EMIT editsChildChanged();
}

void ProfileEditor::setProfile(const QVariant& profile)
{
    profile_ = profile;
    startOver();
    Q_EMIT profileChanged();
}

void ProfileEditor::startOver()
{
    editedId_.reset();
    name_.clear();
    nameMissing_ = false;
    roleCustom_.clear();
    avatar_ = editsChild_ ? QStringLiteral("🧒") : QStringLiteral("🧑");
    ageBand_ = AgeBand::a45;
    gender_ = GrammaticalGender::neutral;
    role_ = AdultRole::other;

    const QMetaType type = profile_.metaType();
    if (editsChild_ && type == QMetaType::fromType<ChildProfile>()) {
        const auto child = profile_.value<ChildProfile>();
        editedId_ = child.id;
        name_ = child.name;
        avatar_ = child.avatarId;
        ageBand_ = child.ageBand;
        gender_ = child.gender;
    } else if (!editsChild_ && type == QMetaType::fromType<AdultProfile>()) {
        const auto adult = profile_.value<AdultProfile>();
        editedId_ = adult.id;
        name_ = adult.name;
        avatar_ = adult.avatarId;
        role_ = adult.role;
        roleCustom_ = adult.roleCustom.value_or(QString());
    } else if (profile_.isValid() && !profile_.isNull()) {
        // Never turn one kind of profile into the other: the editor starts a new one instead.
        qWarning().noquote() << QStringLiteral("ProfileEditor: profilo di un altro tipo (%1)")
                                    .arg(QString::fromLatin1(type.name()));
    }
    Q_EMIT fieldsChanged();
}

void ProfileEditor::setName(const QString& name)
{
    if (name_ == name)
        return;
    name_ = name;
    if (!name_.trimmed().isEmpty())
        nameMissing_ = false;
    Q_EMIT fieldsChanged();
}

void ProfileEditor::setAvatar(const QString& avatar)
{
    if (avatar_ == avatar || avatar.isEmpty())
        return;
    avatar_ = avatar;
    Q_EMIT fieldsChanged();
}

QString ProfileEditor::ageBand() const
{
    return nameOf(kBandNames, ageBand_);
}

void ProfileEditor::setAgeBand(const QString& band)
{
    const auto value = byName(kBandNames, band);
    if (!value || *value == ageBand_)
        return;
    ageBand_ = *value;
    Q_EMIT fieldsChanged();
}

QString ProfileEditor::gender() const
{
    return nameOf(kGenderNames, gender_);
}

void ProfileEditor::setGender(const QString& gender)
{
    const auto value = byName(kGenderNames, gender);
    if (!value || *value == gender_)
        return;
    gender_ = *value;
    Q_EMIT fieldsChanged();
}

QString ProfileEditor::role() const
{
    return nameOf(kRoleNames, role_);
}

void ProfileEditor::setRole(const QString& role)
{
    const auto value = byName(kRoleNames, role);
    if (!value || *value == role_)
        return;
    role_ = *value;
    Q_EMIT fieldsChanged();
}

void ProfileEditor::setRoleCustom(const QString& text)
{
    if (roleCustom_ == text)
        return;
    roleCustom_ = text;
    Q_EMIT fieldsChanged();
}

QStringList ProfileEditor::avatars() const
{
    return attached() ? services().repository().avatars() : QStringList();
}

QString ProfileEditor::newId() const
{
    qint64 micros = services().now().toMSecsSinceEpoch() * 1000;
    // A clock that repeats itself must not hand out an id the family already uses: the new
    // profile would replace that person.
    const auto& profiles = services().family().profiles;
    const auto taken = [&](const QString& id) {
        return std::any_of(profiles.cbegin(), profiles.cend(),
                           [&](const Profile& p) { return lunaroo::profileId(p) == id; });
    };
    while (taken(QString::number(micros)))
        ++micros;
    return QString::number(micros);
}

bool ProfileEditor::save()
{
    const QString name = name_.trimmed();
    if (name.isEmpty()) {
        nameMissing_ = true;
        Q_EMIT fieldsChanged();
        return false;
    }
    if (!attached()) {
        qWarning().noquote() << QStringLiteral("ProfileEditor: nessuna famiglia a cui salvare");
        return false;
    }
    const QString id = editedId_ ? *editedId_ : newId();
    // Only what the page shows is kept; the rest takes the defaults of a new record.
    QVariant stored;
    Profile profile;
    if (editsChild_) {
        ChildProfile child;
        child.id = id;
        child.name = name;
        child.avatarId = avatar_;
        child.gender = gender_;
        child.ageBand = ageBand_;
        stored = QVariant::fromValue(child);
        profile = std::move(child);
    } else {
        AdultProfile adult;
        adult.id = id;
        adult.name = name;
        adult.avatarId = avatar_;
        adult.role = role_;
        if (role_ == AdultRole::other)
            adult.roleCustom = roleCustom_.trimmed();
        stored = QVariant::fromValue(adult);
        profile = std::move(adult);
    }
    try {
        services().familyNotifier().upsert(profile);
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("ProfileEditor: profilo non salvato (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
    Q_EMIT saved(stored, name);
    return true;
}

} // namespace lunaroo
