// Child and adult profiles, the family state and its stored JSON form ("family_v1").
#pragma once

#include "common/Json.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace lunaroo {

// The profile id used by per-child services while the family has no child.
inline const QString kAnonymousProfileId = QStringLiteral("anonimo");

enum class AgeBand { a23, a45, a67 };
enum class GrammaticalGender { female, male, neutral };
enum class AdultRole { mom, dad, grandma, grandpa, aunt, uncle, other };

QString ageBandText(AgeBand band);
// 0, 1, 2 for the youngest to the oldest band: the column of a per-band table.
int ageBandIndex(AgeBand band);
std::optional<AgeBand> ageBandFromText(const QString& text);
QString genderText(GrammaticalGender gender);
std::optional<GrammaticalGender> genderFromText(const QString& text);
QString adultRoleText(AdultRole role);
std::optional<AdultRole> adultRoleFromText(const QString& text);

struct ChildProfile {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString avatarId MEMBER avatarId)
public:
    QString id;
    QString name;
    QString avatarId = QStringLiteral("🧒");
    GrammaticalGender gender = GrammaticalGender::neutral;
    AgeBand ageBand = AgeBand::a45;
    QString nativeLang = QStringLiteral("it");
    QStringList targetLangs;
    std::optional<QString> activeTarget;
    QString runtimeType = QStringLiteral("child");

    Json toJson() const;
    static ChildProfile fromJson(const Json& json);
    bool operator==(const ChildProfile&) const = default;
};

struct AdultProfile {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString avatarId MEMBER avatarId)
public:
    QString id;
    QString name;
    QString avatarId = QStringLiteral("🧑");
    AdultRole role = AdultRole::other;
    std::optional<QString> roleCustom;
    std::optional<QString> voiceNamePath;
    QString runtimeType = QStringLiteral("adult");

    Json toJson() const;
    static AdultProfile fromJson(const Json& json);
    bool operator==(const AdultProfile&) const = default;
};

using Profile = std::variant<ChildProfile, AdultProfile>;

const QString& profileId(const Profile& profile);
bool isChild(const Profile& profile);
Json profileToJson(const Profile& profile);
Profile profileFromJson(const Json& json);

struct FamilyState {
    QList<Profile> profiles;
    std::optional<QString> activeChildId;
    QStringList sessionAdultIds;

    QList<ChildProfile> children() const;
    QList<AdultProfile> adults() const;
    // The child with activeChildId, else the first child, else none.
    std::optional<ChildProfile> activeChild() const;
    // Adults in profile order whose id is switched on.
    QList<AdultProfile> sessionAdults() const;
    QList<Profile> sessionPlayers() const;
    bool needsOnboarding() const { return children().isEmpty(); }

    Json toJson() const;
    // Throws JsonError on any deviation from the stored format.
    static FamilyState fromJson(const Json& json);

    bool operator==(const FamilyState&) const = default;
};

} // namespace lunaroo

Q_DECLARE_METATYPE(lunaroo::ChildProfile)
Q_DECLARE_METATYPE(lunaroo::AdultProfile)
