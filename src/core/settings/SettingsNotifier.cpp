#include "SettingsNotifier.h"

#include "preferences/Preferences.h"

#include <algorithm>
#include <cmath>

namespace lunaroo {

SettingsNotifier::SettingsNotifier(std::shared_ptr<Preferences> preferences, QObject* parent)
    : QObject(parent), preferences_(std::move(preferences)),
      state_(AppSettings::fromStoredText(preferences_->getString(QString::fromLatin1(storageKey))))
{}

void SettingsNotifier::reload()
{
    state_ = AppSettings::fromStoredText(preferences_->getString(QString::fromLatin1(storageKey)));
    Q_EMIT changed(state_);
    if (volumeSink_)
        volumeSink_(state_);
}

double SettingsNotifier::clampVolume(double volume)
{
    if (std::isnan(volume))
        return 0.0;
    return std::clamp(volume, 0.0, 1.0);
}

void SettingsNotifier::update(AppSettings next)
{
    state_ = std::move(next);
    Q_EMIT changed(state_);
    if (volumeSink_)
        volumeSink_(state_);
    preferences_->setString(QString::fromLatin1(storageKey),
                            QString::fromStdString(state_.toJson().dump()));
}

void SettingsNotifier::setTargetLanguage(TargetLanguage language)
{
    auto next = state_;
    next.targetLanguage = language;
    update(next);
}

void SettingsNotifier::setWordsMode(WordsMode mode)
{
    auto next = state_;
    next.wordsMode = mode;
    update(next);
}

void SettingsNotifier::setVoiceVolume(double volume)
{
    auto next = state_;
    next.voiceVolume = volume;
    update(next);
}

void SettingsNotifier::setEffectsVolume(double volume)
{
    auto next = state_;
    next.effectsVolume = volume;
    update(next);
}

void SettingsNotifier::setReduceMotion(bool reduce)
{
    auto next = state_;
    next.reduceMotion = reduce;
    update(next);
}

void SettingsNotifier::setShowLyrics(bool show)
{
    auto next = state_;
    next.showLyrics = show;
    update(next);
}

void SettingsNotifier::setSystemVoice(const QString& locale, const QString& name)
{
    auto next = state_;
    if (name.isEmpty())
        next.systemVoices.remove(locale);
    else
        next.systemVoices.insert(locale, name);
    update(next);
}

void SettingsNotifier::setSessionMinutes(std::optional<int> minutes)
{
    auto next = state_;
    next.sessionMinutes = minutes;
    update(next);
}

} // namespace lunaroo
