// The profile editor's state (what the page shows) and its save rule (what the family stores).
#pragma once

#include "family/Profile.h"
#include "features/common/ScreenController.h"

#include <QStringList>
#include <QVariant>
#include <optional>

namespace lunaroo {

class ProfileEditor : public lunaroo::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Given by the page: the kind of profile, and the profile to edit (a ChildProfile or
    // AdultProfile) or nothing for a new one. Setting the kind or the profile starts the fields
    // over from their initial values.
    Q_PROPERTY(bool editsChild READ editsChild WRITE setEditsChild NOTIFY editsChildChanged)
    Q_PROPERTY(QVariant profile READ profile WRITE setProfile NOTIFY profileChanged)
    // The fields; the enumerations by their value names ("a45", "neutral", "other").
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY fieldsChanged)
    Q_PROPERTY(QString ageBand READ ageBand WRITE setAgeBand NOTIFY fieldsChanged)
    Q_PROPERTY(QString gender READ gender WRITE setGender NOTIFY fieldsChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY fieldsChanged)
    Q_PROPERTY(QString roleCustom READ roleCustom WRITE setRoleCustom NOTIFY fieldsChanged)
    // The avatars the content offers, in file order; empty until the content is loaded.
    Q_PROPERTY(QStringList avatars READ avatars NOTIFY avatarsChanged)
    // A save was refused for a blank name, and the name is still blank: the page says why.
    Q_PROPERTY(bool nameMissing READ nameMissing NOTIFY fieldsChanged)

public:
    explicit ProfileEditor(QObject* parent = nullptr) : ScreenController(parent) {}

    bool editsChild() const { return editsChild_; }
    void setEditsChild(bool editsChild);
    QVariant profile() const { return profile_; }
    void setProfile(const QVariant& profile);

    QString name() const { return name_; }
    void setName(const QString& name);
    QString avatar() const { return avatar_; }
    void setAvatar(const QString& avatar);
    QString ageBand() const;
    void setAgeBand(const QString& band);
    QString gender() const;
    void setGender(const QString& gender);
    QString role() const;
    void setRole(const QString& role);
    QString roleCustom() const { return roleCustom_; }
    void setRoleCustom(const QString& text);
    QStringList avatars() const;
    bool nameMissing() const { return nameMissing_; }

    // Stores the profile; false (and nothing stored) when the name is blank. A refused write
    // is logged: the new family stays in force for this run.
    Q_INVOKABLE bool save();

Q_SIGNALS:
    void editsChildChanged();
    void profileChanged();
    void fieldsChanged();
    void avatarsChanged();
    // After a save: the stored profile and the name as stored.
    void saved(const QVariant& profile, const QString& name);

protected:
    void onAttached() override;

private:
    void startOver();
    QString newId() const;

    bool editsChild_ = true;
    QVariant profile_;
    // The edited profile's id; none for a new profile.
    std::optional<QString> editedId_;

    QString name_;
    bool nameMissing_ = false;
    QString avatar_ = QStringLiteral("🧒");
    AgeBand ageBand_ = AgeBand::a45;
    GrammaticalGender gender_ = GrammaticalGender::neutral;
    AdultRole role_ = AdultRole::other;
    QString roleCustom_;
};

} // namespace lunaroo
