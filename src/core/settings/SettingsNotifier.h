// Owns the current AppSettings: read once from "settings_v1", every change published first,
// then the volumes applied, then written.
#pragma once

#include "settings/AppSettings.h"

#include <QObject>
#include <functional>
#include <memory>

namespace lunaroo {

class Preferences;

class SettingsNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char* storageKey = "settings_v1";
    // Receives the new settings to apply the clamped volumes to the audio and speech services.
    using VolumeSink = std::function<void(const AppSettings&)>;

    explicit SettingsNotifier(std::shared_ptr<Preferences> preferences, QObject* parent = nullptr);

    const AppSettings& state() const { return state_; }
    void setVolumeSink(VolumeSink sink) { volumeSink_ = std::move(sink); }

    // Each setter publishes, applies the volumes and writes; a failed write throws
    // PreferencesError after the new state is already in force.
    void setTargetLanguage(TargetLanguage language);
    void setWordsMode(WordsMode mode);
    void setVoiceVolume(double volume);
    void setEffectsVolume(double volume);
    void setReduceMotion(bool reduce);
    void setShowLyrics(bool show);
    // An empty name goes back to the best installed voice.
    void setSystemVoice(const QString& locale, const QString& name);
    void setSessionMinutes(std::optional<int> minutes);

    // Reads the stored state again (a restored copy) and publishes it.
    void reload();
    static double clampVolume(double volume);

Q_SIGNALS:
    void changed(const lunaroo::AppSettings& settings);

private:
    void update(AppSettings next);

    std::shared_ptr<Preferences> preferences_;
    AppSettings state_;
    VolumeSink volumeSink_;
};

} // namespace lunaroo
