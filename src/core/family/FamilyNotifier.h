// The family store on the preferences ("family_v1") and the notifier that owns the state.
#pragma once

#include "family/Profile.h"

#include <QObject>
#include <memory>

namespace lunaroo {

class Preferences;

class FamilyStore {
public:
    static constexpr const char* storageKey = "family_v1";

    explicit FamilyStore(std::shared_ptr<Preferences> preferences)
        : preferences_(std::move(preferences))
    {}

    // The stored family, or the empty family when nothing readable is stored.
    FamilyState read() const;
    // Throws PreferencesError when the store refuses the write.
    void write(const FamilyState& state) const;

private:
    std::shared_ptr<Preferences> preferences_;
};

class FamilyNotifier : public QObject {
    Q_OBJECT
public:
    explicit FamilyNotifier(std::shared_ptr<Preferences> preferences, QObject* parent = nullptr);

    const FamilyState& state() const { return state_; }

    // Reads the stored state again (a restored copy) and publishes it.
    void reload();
    void upsert(const Profile& profile);
    void remove(const QString& id);
    void selectChild(const QString& id);
    void toggleSessionAdult(const QString& id);
    void setSessionAdults(const QStringList& ids);
    // Publishes first, then writes; a failed write throws with the new state already in force.
    void persist(FamilyState next);

Q_SIGNALS:
    void changed(const lunaroo::FamilyState& state);

private:
    FamilyStore store_;
    FamilyState state_;
};

} // namespace lunaroo
