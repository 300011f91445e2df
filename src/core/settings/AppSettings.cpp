#include "AppSettings.h"

#include <QDebug>

namespace lunaroo {

QString localeCode(TargetLanguage language)
{
    switch (language) {
    case TargetLanguage::enGb:
        return QStringLiteral("en-GB");
    case TargetLanguage::enUs:
        return QStringLiteral("en-US");
    case TargetLanguage::esEs:
        return QStringLiteral("es-ES");
    case TargetLanguage::es419:
        return QStringLiteral("es-419");
    case TargetLanguage::ptPt:
        return QStringLiteral("pt-PT");
    case TargetLanguage::ptBr:
        return QStringLiteral("pt-BR");
    }
    return QStringLiteral("en-GB");
}

QString fallbackWordCode(TargetLanguage language)
{
    return LocalizedText::baseLanguage(localeCode(language));
}

QString displayName(TargetLanguage language)
{
    switch (language) {
    case TargetLanguage::enGb:
        return QStringLiteral("English");
    case TargetLanguage::enUs:
        return QStringLiteral("English (US)");
    case TargetLanguage::esEs:
        return QStringLiteral("Español");
    case TargetLanguage::es419:
        return QStringLiteral("Español (América)");
    case TargetLanguage::ptPt:
        return QStringLiteral("Português");
    case TargetLanguage::ptBr:
        return QStringLiteral("Português (Brasil)");
    }
    return {};
}

std::optional<TargetLanguage> targetLanguageFromCode(const QString& code)
{
    for (const auto language : allTargetLanguages) {
        if (localeCode(language) == code)
            return language;
    }
    return std::nullopt;
}

QString wordsModeName(WordsMode mode)
{
    switch (mode) {
    case WordsMode::native:
        return QStringLiteral("native");
    case WordsMode::target:
        return QStringLiteral("target");
    case WordsMode::both:
        return QStringLiteral("both");
    }
    return QStringLiteral("both");
}

std::optional<WordsMode> wordsModeFromName(const QString& name)
{
    for (const auto mode : {WordsMode::native, WordsMode::target, WordsMode::both}) {
        if (wordsModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

Json AppSettings::toJson() const
{
    Json json = Json::object();
    json["targetLanguage"] = json::fromQString(localeCode(targetLanguage));
    json["wordsMode"] = json::fromQString(wordsModeName(wordsMode));
    json["voiceVolume"] = voiceVolume;
    json["effectsVolume"] = effectsVolume;
    json["reduceMotion"] = reduceMotion;
    json["sessionMinutes"] = sessionMinutes ? Json(*sessionMinutes) : Json(nullptr);
    json["showLyrics"] = showLyrics;
    if (!systemVoices.isEmpty()) {
        Json voices = Json::object();
        for (auto it = systemVoices.cbegin(); it != systemVoices.cend(); ++it)
            voices[it.key().toStdString()] = json::fromQString(it.value());
        json["systemVoices"] = voices;
    }
    return json;
}

AppSettings AppSettings::fromJson(const Json& json)
{
    json::requireObject(json, "settings");
    AppSettings settings;
    if (const auto code = json::optionalString(json, "targetLanguage")) {
        const auto language = targetLanguageFromCode(*code);
        if (!language)
            throw JsonError("unknown target language " + code->toStdString());
        settings.targetLanguage = *language;
    }
    if (const auto name = json::optionalString(json, "wordsMode")) {
        const auto mode = wordsModeFromName(*name);
        if (!mode)
            throw JsonError("unknown words mode " + name->toStdString());
        settings.wordsMode = *mode;
    }
    settings.voiceVolume = json::optionalReal(json, "voiceVolume").value_or(settings.voiceVolume);
    settings.effectsVolume =
        json::optionalReal(json, "effectsVolume").value_or(settings.effectsVolume);
    settings.reduceMotion = json::optionalBool(json, "reduceMotion").value_or(false);
    settings.showLyrics = json::optionalBool(json, "showLyrics").value_or(true);
    settings.sessionMinutes = json::optionalInt(json, "sessionMinutes");
    // A voice entry that is not a name is left out: the locale speaks with the best voice.
    if (const auto voices = json.find("systemVoices");
        voices != json.end() && voices->is_object()) {
        for (const auto& [locale, name] : voices->items()) {
            if (name.is_string() && !name.get<std::string>().empty())
                settings.systemVoices.insert(QString::fromStdString(locale), json::toQString(name));
        }
    }
    return settings;
}

AppSettings AppSettings::fromStoredText(const std::optional<QString>& text)
{
    if (!text)
        return {};
    try {
        return fromJson(json::parse(text->toUtf8()));
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("SettingsNotifier: impostazioni illeggibili (%1)")
                                    .arg(QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace lunaroo
