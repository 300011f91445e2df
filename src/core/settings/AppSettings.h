// The application-wide choices of the parents and their stored JSON form ("settings_v1").
#pragma once

#include "common/Json.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace lunaroo {

enum class TargetLanguage { enGb, enUs, esEs, es419, ptPt, ptBr };
enum class WordsMode { native, target, both };

inline constexpr TargetLanguage allTargetLanguages[] = {
    TargetLanguage::enGb,  TargetLanguage::enUs, TargetLanguage::esEs,
    TargetLanguage::es419, TargetLanguage::ptPt, TargetLanguage::ptBr,
};

QString localeCode(TargetLanguage language);
// The language code under which a word is looked up when the locale code has none.
QString fallbackWordCode(TargetLanguage language);
QString displayName(TargetLanguage language);
std::optional<TargetLanguage> targetLanguageFromCode(const QString& code);

QString wordsModeName(WordsMode mode);
std::optional<WordsMode> wordsModeFromName(const QString& name);

struct AppSettings {
    TargetLanguage targetLanguage = TargetLanguage::enGb;
    WordsMode wordsMode = WordsMode::both;
    double voiceVolume = 1.0;
    double effectsVolume = 0.8;
    bool reduceMotion = false;
    std::optional<int> sessionMinutes;
    // The song player shows the words to sing under the notes.
    bool showLyrics = true;
    // The system voice the parents chose per locale code ("en-US" → "cmu_us_slt_arctic_hts");
    // a locale without one speaks with the best installed voice.
    QMap<QString, QString> systemVoices;

    Json toJson() const;
    // Throws JsonError on an unknown language or mode, a wrong type, or a non-object.
    static AppSettings fromJson(const Json& json);
    // The stored text, or the defaults when it is absent or unreadable.
    static AppSettings fromStoredText(const std::optional<QString>& text);

    bool operator==(const AppSettings&) const = default;
};

} // namespace lunaroo
