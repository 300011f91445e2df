// The parents page's view model: the family's profiles with their subtitles, every application
// setting (changed at once through the settings notifier) and the state of the system voice
// for the language being learned. QML draws it (ParentsPage.qml).
#pragma once

#include "audio/TtsEngine.h"
#include "family/Profile.h"
#include "features/common/ScreenController.h"
#include "settings/AppSettings.h"

#include <QVariantList>
#include <qcoro/qcorotask.h>

namespace lunaroo {

// Showing the page again asks for the voice.
class ParentsController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(ParentsArea)
    // In family order: {id, child, avatar, name, subtitle, profile}.
    Q_PROPERTY(QVariantList profiles READ profiles NOTIFY familyChanged)
    // The six target languages in declaration order: {code, label}.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY settingsChanged)
    Q_PROPERTY(QString languageName READ languageName NOTIFY settingsChanged)
    // "pending" while the speech service is asked, then "ready", "missing", or "silent" while
    // the speech server has not listed its voices (it is asked again).
    Q_PROPERTY(QString voiceState READ voiceState NOTIFY voiceChanged)
    Q_PROPERTY(QString voiceText READ voiceText NOTIFY voiceChanged)
    // The system voices that can say the language, best first, after the automatic choice:
    // {name, label}, the automatic one with an empty name.
    Q_PROPERTY(QVariantList voiceChoices READ voiceChoices NOTIFY voiceChanged)
    Q_PROPERTY(int voiceChoiceIndex READ voiceChoiceIndex NOTIFY voiceChanged)
    // "native", "target" or "both".
    Q_PROPERTY(QString wordsMode READ wordsMode NOTIFY settingsChanged)
    Q_PROPERTY(double voiceVolume READ voiceVolume NOTIFY settingsChanged)
    Q_PROPERTY(double effectsVolume READ effectsVolume NOTIFY settingsChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY settingsChanged)
    Q_PROPERTY(bool showLyrics READ showLyrics NOTIFY settingsChanged)
    // The play-time limit in minutes; 0 without a limit.
    Q_PROPERTY(int sessionMinutes READ sessionMinutes NOTIFY settingsChanged)
    // The chips in order: 10, 15, 20, 30 and 0 (no limit).
    Q_PROPERTY(QList<int> playTimeChoices READ playTimeChoices CONSTANT)

public:
    explicit ParentsController(QObject* parent = nullptr) : ScreenController(parent) {}

    // "4-5 · female" for a child; the free-text role, else the role, for an adult: in the
    // interface language ("4-5 · femmina").
    static QString subtitleOf(const Profile& profile);
    // A short sentence in the language, for trying its voice.
    static QString voiceSample(TargetLanguage language);
    // The language's name in the interface language ("Spagnolo (America Latina)").
    static QString languageLabel(TargetLanguage language);

    QVariantList profiles() const;
    QVariantList languages() const;
    int languageIndex() const;
    QString languageName() const;
    QString voiceState() const { return voiceState_; }
    QString voiceText() const;
    QVariantList voiceChoices() const;
    int voiceChoiceIndex() const;
    QString wordsMode() const;
    double voiceVolume() const;
    double effectsVolume() const;
    bool reduceMotion() const;
    bool showLyrics() const;
    int sessionMinutes() const;
    QList<int> playTimeChoices() const { return {10, 15, 20, 30, 0}; }

    // The question asked before a profile goes, naming what goes with it.
    Q_INVOKABLE QString removalQuestion(const QString& id) const;
    static QString removalQuestion(const QString& name, bool child, const ProfileFootprint& data);
    // Removes the profile with everything stored under it. Removing the last child leaves
    // nothing to play: the app goes to onboarding.
    Q_INVOKABLE void removeProfile(const QString& id);
    // Each change is published and stored at once; a refused write is logged and the change
    // stays in force for this run.
    Q_INVOKABLE void setTargetLanguage(const QString& code);
    Q_INVOKABLE void setWordsMode(const QString& mode);
    Q_INVOKABLE void setVoiceVolume(double volume);
    Q_INVOKABLE void setEffectsVolume(double volume);
    Q_INVOKABLE void setReduceMotion(bool reduce);
    Q_INVOKABLE void setShowLyrics(bool show);
    Q_INVOKABLE void setSessionMinutes(int minutes);
    // Speaks the sample sentence with the system voice of the language being learned, then
    // names that voice in the voice row.
    Q_INVOKABLE void tryVoice();
    // Speaks the language with this voice from now on (an empty name: the best installed one),
    // and tries it.
    Q_INVOKABLE void chooseVoice(const QString& name);

Q_SIGNALS:
    void familyChanged();
    void settingsChanged();
    void voiceChanged();

protected:
    void onAttached() override;
    void onShownChanged() override;

private:
    QCoro::Task<> removeProfileTask(QString id);

    void askVoice();
    QCoro::Task<> resolveVoice(QString locale, quint64 generation);
    QCoro::Task<> tryVoiceTask(QString text, QString locale);
    template <typename Edit> void changeSettings(const char* what, Edit&& edit);

    QString voiceState_ = QStringLiteral("pending");
    // Only the newest question may set the voice row.
    quint64 voiceGeneration_ = 0;
    QString voiceLocale_;
    // The voice "Try the voice" used, for the language it was tried in.
    QString triedVoice_;
    QString triedLocale_;
    // The voices for voiceLocale_, best first.
    QList<TtsVoice> voiceOptions_;
};

} // namespace lunaroo
