// What the family has stored under one profile, and its removal with the profile.
#pragma once

#include <QString>

namespace lunaroo {

class AppDatabase;
class CustomThemeService;
class FamilyNotifier;
class Preferences;

// The home-made part of a profile's data, named in the question before it goes.
struct ProfileFootprint {
    int themes = 0;
    int photos = 0;
    int voices = 0;
    bool operator==(const ProfileFootprint&) const = default;
};

class FamilyData {
public:
    FamilyData(AppDatabase& database, const CustomThemeService& customThemes,
               Preferences& preferences, FamilyNotifier& family)
        : database_(database), customThemes_(customThemes), preferences_(preferences),
          family_(family)
    {}

    ProfileFootprint footprint(const QString& profileId) const;

    // The database rows first, in one transaction (a refusal throws with nothing removed), then
    // the profile's own preferences and the profile itself. The services that keep rows in
    // memory are read again by the caller.
    void removeProfile(const QString& profileId);

private:
    AppDatabase& database_;
    const CustomThemeService& customThemes_;
    Preferences& preferences_;
    FamilyNotifier& family_;
};

} // namespace lunaroo
