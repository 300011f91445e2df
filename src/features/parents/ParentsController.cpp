#include "ParentsController.h"

#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "family/FamilyNotifier.h"
#include "navigation/Router.h"
#include "settings/SettingsNotifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <algorithm>

namespace lunaroo {

namespace {
QString bandDigits(AgeBand band)
{
    switch (band) {
    case AgeBand::a23:
        return QStringLiteral("2-3");
    case AgeBand::a45:
        return QStringLiteral("4-5");
    case AgeBand::a67:
        return QStringLiteral("6-7");
    }
    return {};
}

// Shown to a parent in the interface language; stored files keep the value names.
QString genderLabel(GrammaticalGender gender)
{
    switch (gender) {
    case GrammaticalGender::female:
        return QCoreApplication::translate("ParentsPage", "female");
    case GrammaticalGender::male:
        return QCoreApplication::translate("ParentsPage", "male");
    case GrammaticalGender::neutral:
        return QCoreApplication::translate("ParentsPage", "neutral");
    }
    return {};
}

QString roleLabel(AdultRole role)
{
    switch (role) {
    case AdultRole::mom:
        return QCoreApplication::translate("ParentsPage", "mom");
    case AdultRole::dad:
        return QCoreApplication::translate("ParentsPage", "dad");
    case AdultRole::grandma:
        return QCoreApplication::translate("ParentsPage", "grandma");
    case AdultRole::grandpa:
        return QCoreApplication::translate("ParentsPage", "grandpa");
    case AdultRole::aunt:
        return QCoreApplication::translate("ParentsPage", "aunt");
    case AdultRole::uncle:
        return QCoreApplication::translate("ParentsPage", "uncle");
    case AdultRole::other:
        return QCoreApplication::translate("ParentsPage", "other");
    }
    return {};
}

QVariantMap rowOf(const Profile& profile)
{
    const bool child = isChild(profile);
    QVariantMap row{
        {QStringLiteral("id"), profileId(profile)},
        {QStringLiteral("child"), child},
        {QStringLiteral("subtitle"), ParentsController::subtitleOf(profile)},
    };
    std::visit(
        [&row](const auto& person) {
            row.insert(QStringLiteral("avatar"), person.avatarId);
            row.insert(QStringLiteral("name"), person.name);
            row.insert(QStringLiteral("profile"), QVariant::fromValue(person));
        },
        profile);
    return row;
}
} // namespace

void ParentsController::onAttached()
{
    watch({Change::family}, [this] { Q_EMIT familyChanged(); });
    watch({Change::settings}, [this] {
        Q_EMIT settingsChanged();
        askVoice();
    });
    // A word failing, or heard again, changes the voice row at once.
    connect(&services().speech(), &SpeechService::answeringChanged, this,
            &ParentsController::askVoice, Qt::UniqueConnection);
    Q_EMIT familyChanged();
    Q_EMIT settingsChanged();
    askVoice();
}

QString ParentsController::subtitleOf(const Profile& profile)
{
    if (const auto* child = std::get_if<ChildProfile>(&profile))
        return QString(bandDigits(child->ageBand) + QStringLiteral(" · ") +
                       genderLabel(child->gender));
    const auto& adult = std::get<AdultProfile>(profile);
    const QString custom = adult.roleCustom.value_or(QString()).trimmed();
    return custom.isEmpty() ? roleLabel(adult.role) : custom;
}

QString ParentsController::languageLabel(TargetLanguage language)
{
    switch (language) {
    case TargetLanguage::enGb:
        return QCoreApplication::translate("ParentsPage", "English");
    case TargetLanguage::enUs:
        return QCoreApplication::translate("ParentsPage", "English (US)");
    case TargetLanguage::esEs:
        return QCoreApplication::translate("ParentsPage", "Spanish");
    case TargetLanguage::es419:
        return QCoreApplication::translate("ParentsPage", "Spanish (Latin America)");
    case TargetLanguage::ptPt:
        return QCoreApplication::translate("ParentsPage", "Portuguese");
    case TargetLanguage::ptBr:
        return QCoreApplication::translate("ParentsPage", "Portuguese (Brazil)");
    }
    return {};
}

QString ParentsController::voiceSample(TargetLanguage language)
{
    switch (language) {
    case TargetLanguage::enGb:
    case TargetLanguage::enUs:
        return QStringLiteral("Hello! Shall we play together?");
    case TargetLanguage::esEs:
    case TargetLanguage::es419:
        return QStringLiteral("¡Hola! ¿Jugamos juntos?");
    case TargetLanguage::ptPt:
    case TargetLanguage::ptBr:
        return QStringLiteral("Olá! Vamos brincar juntos?");
    }
    return {};
}

void ParentsController::onShownChanged()
{
    // Back from the device settings or another page: a voice may have been installed.
    if (shown())
        askVoice();
}

QVariantList ParentsController::profiles() const
{
    QVariantList rows;
    if (!attached())
        return rows;
    for (const Profile& profile : services().family().profiles)
        rows.append(rowOf(profile));
    return rows;
}

QVariantList ParentsController::languages() const
{
    QVariantList rows;
    for (const TargetLanguage language : allTargetLanguages) {
        rows.append(QVariantMap{
            {QStringLiteral("code"), localeCode(language)},
            {QStringLiteral("label"),
             QString(localeCode(language) + QStringLiteral(" · ") + languageLabel(language))},
        });
    }
    return rows;
}

int ParentsController::languageIndex() const
{
    if (!attached())
        return 0;
    const auto* found = std::find(std::begin(allTargetLanguages), std::end(allTargetLanguages),
                                  services().settings().targetLanguage);
    return static_cast<int>(found - std::begin(allTargetLanguages));
}

QString ParentsController::languageName() const
{
    return attached() ? languageLabel(services().settings().targetLanguage) : QString();
}

QString ParentsController::voiceText() const
{
    if (voiceState_ == QLatin1String("ready")) {
        const QString ready =
            QCoreApplication::translate("ParentsPage", "System voice ready for %1")
                .arg(languageName());
        if (triedVoice_.isEmpty() || triedLocale_ != voiceLocale_)
            return ready;
        return ready + u'\n' +
               QCoreApplication::translate("ParentsPage", "Voice used: %1").arg(triedVoice_);
    }
    if (voiceState_ == QLatin1String("silent"))
        return QCoreApplication::translate("ParentsPage",
                                           "The system voice is not answering: words stay silent "
                                           "for now, and Lunaroo keeps trying.");
    if (voiceState_ == QLatin1String("missing"))
        return QCoreApplication::translate("ParentsPage",
                                           "No system voice for %1: words stay silent until you "
                                           "install it in the device settings.")
            .arg(languageName());
    return {};
}

QVariantList ParentsController::voiceChoices() const
{
    const auto label = [](const TtsVoice& voice) {
        return voice.module.isEmpty() ? voice.name
                                      : voice.name + QStringLiteral(" · ") + voice.module;
    };
    QVariantList choices;
    //: The voice the app picks by itself; %1 names it.
    const QString automatic = voiceOptions_.isEmpty()
                                  ? QCoreApplication::translate("ParentsPage", "Automatic")
                                  : QCoreApplication::translate("ParentsPage", "Automatic (%1)")
                                        .arg(label(voiceOptions_.first()));
    choices.append(
        QVariantMap{{QStringLiteral("name"), QString()}, {QStringLiteral("label"), automatic}});
    for (const TtsVoice& voice : voiceOptions_) {
        if (voice.name.isEmpty())
            continue;
        choices.append(QVariantMap{{QStringLiteral("name"), voice.name},
                                   {QStringLiteral("label"), label(voice)}});
    }
    return choices;
}

int ParentsController::voiceChoiceIndex() const
{
    if (!attached())
        return 0;
    const QString chosen = services().settings().systemVoices.value(voiceLocale_);
    if (chosen.isEmpty())
        return 0;
    const QVariantList choices = voiceChoices();
    for (int i = 1; i < choices.size(); ++i) {
        if (choices.at(i).toMap().value(QStringLiteral("name")).toString() == chosen)
            return i;
    }
    return 0; // chosen but not installed now: the best one speaks
}

void ParentsController::chooseVoice(const QString& name)
{
    if (!attached())
        return;
    const QString locale = localeCode(services().settings().targetLanguage);
    changeSettings("voce scelta",
                   [&](SettingsNotifier& settings) { settings.setSystemVoice(locale, name); });
    tryVoice();
}

QString ParentsController::wordsMode() const
{
    return attached() ? wordsModeName(services().settings().wordsMode) : QString();
}

double ParentsController::voiceVolume() const
{
    return attached() ? services().settings().voiceVolume : AppSettings{}.voiceVolume;
}

double ParentsController::effectsVolume() const
{
    return attached() ? services().settings().effectsVolume : AppSettings{}.effectsVolume;
}

bool ParentsController::reduceMotion() const
{
    return attached() && services().settings().reduceMotion;
}

bool ParentsController::showLyrics() const
{
    return attached() && services().settings().showLyrics;
}

int ParentsController::sessionMinutes() const
{
    return attached() ? services().settings().sessionMinutes.value_or(0) : 0;
}

QString ParentsController::removalQuestion(const QString& name, bool child,
                                           const ProfileFootprint& data)
{
    if (!child)
        return QCoreApplication::translate("ParentsPage",
                                           "%1 will no longer be part of the family.")
            .arg(name);
    if (data.themes == 0)
        return QCoreApplication::translate("ParentsPage",
                                           "%1's stars, stickers and words will be deleted.")
            .arg(name);
    QString made =
        data.themes == 1
            ? QCoreApplication::translate("ParentsPage", "1 home-made theme")
            : QCoreApplication::translate("ParentsPage", "%1 home-made themes").arg(data.themes);
    if (data.photos > 0)
        made +=
            u' ' +
            (data.photos == 1
                 ? QCoreApplication::translate("ParentsPage", "with 1 photo")
                 : QCoreApplication::translate("ParentsPage", "with %1 photos").arg(data.photos));
    if (data.voices > 0)
        made += u' ' + (data.voices == 1
                            ? QCoreApplication::translate("ParentsPage", "and 1 recorded voice")
                            : QCoreApplication::translate("ParentsPage", "and %1 recorded voices")
                                  .arg(data.voices));
    return QCoreApplication::translate("ParentsPage",
                                       "%1's stars, stickers, words and %2 will be deleted.")
        .arg(name, made);
}

QString ParentsController::removalQuestion(const QString& id) const
{
    if (!attached())
        return {};
    for (const Profile& profile : services().family().profiles) {
        if (lunaroo::profileId(profile) != id)
            continue;
        const QString name = std::visit([](const auto& person) { return person.name; }, profile);
        ProfileFootprint data;
        try {
            data = services().profileFootprint(id);
        } catch (const std::exception& error) {
            qWarning().noquote() << QStringLiteral("ParentsPage: temi del profilo non letti (%1)")
                                        .arg(QString::fromUtf8(error.what()));
        }
        return removalQuestion(name, isChild(profile), data);
    }
    return {};
}

void ParentsController::removeProfile(const QString& id)
{
    if (!attached())
        return;
    startDetached(removeProfileTask(id), "ParentsPage: profilo non eliminato");
}

QCoro::Task<> ParentsController::removeProfileTask(QString id)
{
    QPointer<ParentsController> self(this);
    const ScreenServices services = this->services();
    try {
        co_await services.removeProfile(id);
    } catch (const std::exception& error) {
        // The message bar has said it already: the store refused the write.
        qWarning().noquote() << QStringLiteral("ParentsPage: profilo non eliminato (%1)")
                                    .arg(QString::fromUtf8(error.what()));
    }
    // Without a child nothing else is playable: the redirect of a fresh navigation leads to
    // onboarding (a family change alone moves nobody).
    if (self && self->attached() && services.family().needsOnboarding())
        services.router().go(QStringLiteral("/"));
}

template <typename Edit> void ParentsController::changeSettings(const char* what, Edit&& edit)
{
    if (!attached())
        return;
    try {
        edit(services().settingsNotifier());
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("ParentsPage: %1 non salvato (%2)")
                                    .arg(QLatin1String(what), QString::fromUtf8(error.what()));
    }
}

void ParentsController::setTargetLanguage(const QString& code)
{
    const auto language = targetLanguageFromCode(code);
    if (!language)
        return;
    changeSettings("lingua",
                   [&](SettingsNotifier& settings) { settings.setTargetLanguage(*language); });
}

void ParentsController::setWordsMode(const QString& mode)
{
    const auto parsed = wordsModeFromName(mode);
    if (!parsed)
        return;
    changeSettings("modo parole",
                   [&](SettingsNotifier& settings) { settings.setWordsMode(*parsed); });
}

void ParentsController::setVoiceVolume(double volume)
{
    changeSettings("volume voce",
                   [&](SettingsNotifier& settings) { settings.setVoiceVolume(volume); });
}

void ParentsController::setEffectsVolume(double volume)
{
    changeSettings("volume effetti",
                   [&](SettingsNotifier& settings) { settings.setEffectsVolume(volume); });
}

void ParentsController::setShowLyrics(bool show)
{
    changeSettings("parole delle canzoni",
                   [&](SettingsNotifier& settings) { settings.setShowLyrics(show); });
}

void ParentsController::setReduceMotion(bool reduce)
{
    changeSettings("movimento ridotto",
                   [&](SettingsNotifier& settings) { settings.setReduceMotion(reduce); });
}

void ParentsController::setSessionMinutes(int minutes)
{
    changeSettings("tempo di gioco", [&](SettingsNotifier& settings) {
        settings.setSessionMinutes(minutes > 0 ? std::optional<int>(minutes) : std::nullopt);
    });
}

void ParentsController::tryVoice()
{
    if (!attached())
        return;
    const TargetLanguage language = services().settings().targetLanguage;
    startDetached(tryVoiceTask(voiceSample(language), localeCode(language)), "prova della voce");
}

QCoro::Task<> ParentsController::tryVoiceTask(QString text, QString locale)
{
    QPointer<ParentsController> self(this);
    co_await speech().say(text, locale);
    if (!self)
        co_return;
    const QString name = co_await speech().voiceName();
    if (!self || name.isEmpty())
        co_return;
    triedVoice_ = name;
    triedLocale_ = locale;
    Q_EMIT voiceChanged();
}

void ParentsController::askVoice()
{
    if (!attached())
        return;
    const quint64 generation = ++voiceGeneration_;
    const QString locale = localeCode(services().settings().targetLanguage);
    // Another language: its row stays empty until the answer (the old one would mislead).
    if (locale != voiceLocale_ && voiceState_ != QLatin1String("pending")) {
        voiceState_ = QStringLiteral("pending");
        Q_EMIT voiceChanged();
    }
    voiceLocale_ = locale;
    startDetached(resolveVoice(locale, generation), "voce di sistema");
}

QCoro::Task<> ParentsController::resolveVoice(QString locale, quint64 generation)
{
    QPointer<ParentsController> self(this);
    std::optional<QString> resolved;
    QList<TtsVoice> options;
    bool failed = false;
    try {
        resolved = co_await services().speech().resolveLocale(locale);
        if (self && generation == voiceGeneration_)
            options = co_await services().speech().voicesFor(locale);
    } catch (const std::exception& error) {
        failed = true;
        qWarning().noquote() << QStringLiteral("ParentsPage: voce per %1 non trovata (%2)")
                                    .arg(locale, QString::fromUtf8(error.what()));
    }
    if (!self || generation != voiceGeneration_)
        co_return;
    voiceOptions_ = options;
    // The speech server has not listed its voices, or a word failed since (the server died
    // after listing them).
    if (!failed && resolved &&
        (!services().speech().voicesListed() || !services().speech().answering()))
        voiceState_ = QStringLiteral("silent");
    else
        voiceState_ = !failed && resolved ? QStringLiteral("ready") : QStringLiteral("missing");
    Q_EMIT voiceChanged();
}

} // namespace lunaroo
