// Speaks the app's words, phrases and praise: parents' recorded voices first, otherwise the
// platform voice chosen for the requested locale. The newest request always wins; no wait on
// the engine lasts longer than the bound (8 s), a word that does not begin to sound within a
// short bound is given up, and an utterance is given only as long as its text could take to say.
#pragma once

#include "audio/TtsEngine.h"
#include "content/ContentRecords.h"
#include "settings/AppSettings.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace lunaroo {

// Plays the recorded voice with the given media id; throws when it cannot.
using VoicePlayer = std::function<QCoro::Task<>(QString mediaId)>;

class SpeechService : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultBound{8000};
    static constexpr double speechRate = 0.42;
    static constexpr double speechPitch = 1.05;
    // How long a word may take to begin to sound, and the shorter wait while the voice has
    // stopped answering (a server that lost its sound device never begins).
    static constexpr std::chrono::milliseconds startBound{1500};
    static constexpr std::chrono::milliseconds silentStartBound{500};
    // The languages whose voices are listed: the children's own and those they learn.
    static QStringList voiceLanguages();

    // How long an utterance of `text` may take before it is stopped: some speech servers never
    // report the end (no sound device), and a short word must not hold a game for the full bound.
    static std::chrono::milliseconds utteranceBound(const QString& text,
                                                    std::chrono::milliseconds cap);

    SpeechService(std::shared_ptr<TtsEngine> engine, VoicePlayer voicePlayer = {},
                  std::chrono::milliseconds bound = defaultBound, QObject* parent = nullptr);

    double volume() const { return volume_; }
    void setVolume(double volume);

    // Completes when the utterance is over, was cut off by a newer request, or after the bound.
    QCoro::Task<> say(QString text, QString locale = QStringLiteral("it-IT"));
    QCoro::Task<> sayItem(Item item, WordsMode mode, TargetLanguage targetLanguage);
    QCoro::Task<> sayItemIn(Item item, QString code);
    // How well an installed voice's locale serves a requested one, 0 (another language) to 4
    // (the same variant): a voice of the same region group ("es-MX" for "es-419") comes next,
    // then the bare language, then any other variant ("es-ES" for "es-419").
    static int localeFit(const QString& requested, const QString& installed);
    // The installed voice locale that fits `locale` best (the first listed among equals), or
    // none; remembered for the run.
    QCoro::Task<std::optional<QString>> resolveLocale(QString locale);
    // Lower-cased locale names of the installed voices, in the engine's order; read once it
    // worked. A listing that failed or got no answer gives an empty list and is asked again at
    // a later word, after a pause that doubles with each failure (1 s up to 30 s).
    QCoro::Task<QStringList> installedLocales();
    // The voices that can say `locale`, best first: the right variant (by the voice's name
    // when it names one, as "Portuguese (Brazil)" filed under pt-BR with "Portuguese
    // (Portugal)"), then a voice before espeak-ng's variants of it ("Italian+Adam"), then the
    // more natural synthesis (festival's HTS voices, its diphones, flite, espeak-ng, the old
    // espeak), then the engine's order.
    static QList<TtsVoice> rankVoices(const QString& locale, const QList<TtsVoice>& voices);
    // The region a voice's name stands for ("br" for "Portuguese (Brazil)"), or empty.
    static QString regionNamed(const QString& voiceName);
    // The installed voices ranked for `locale` (empty before the engine listed them).
    QCoro::Task<QList<TtsVoice>> voicesFor(QString locale);
    // The voice the next word in `locale` is said with: the parents' choice while it is
    // installed and its module answers, else the best ranked one of a module that answers.
    QCoro::Task<std::optional<TtsVoice>> voiceFor(QString locale);
    // The parents' choice of voice name per locale ("en-US" → "cmu_us_slt_arctic_hts").
    void setPreferredVoices(QHash<QString, QString> names);
    // False once a word failed (it did not begin or end in time, or the engine failed), until a
    // word is heard again.
    bool answering() const { return answering_; }
    // The engine has listed its voices (false while it has not answered yet, or failed to).
    bool voicesListed() const { return installed_.has_value(); }
    // The engine was asked for its voices and answered, or the wait for it ended.
    bool listingTried() const { return installed_.has_value() || listingFailures_ > 0; }
    QCoro::Task<> stop();
    // The name of the voice the engine used last, if it tells.
    QCoro::Task<QString> voiceName();
    // Starts the engine and resolves these locales ahead of the first word; never throws.
    QCoro::Task<> warm(QStringList locales);

Q_SIGNALS:
    void installedListed();
    void answeringChanged();

private:
    // One utterance; `say` is this plus counting the request.
    QCoro::Task<> speak(QString text, QString locale);
    QCoro::Task<> sayWord(Item item, std::optional<QString> word, QString code, QString locale);
    // One utterance on the engine within the start and length bounds; what became of it.
    enum class Outcome { heard, neverStarted, neverEnded };
    QCoro::Task<Outcome> speakBounded(QString text);
    void setAnswering(bool answering);

    std::shared_ptr<TtsEngine> engine_;
    VoicePlayer voicePlayer_;
    std::chrono::milliseconds bound_;
    double volume_ = 1.0;
    std::optional<QString> currentLanguage_;
    // The voice set on the engine, when a named one was.
    std::optional<TtsVoice> currentVoice_;
    std::optional<QList<TtsVoice>> voiceList_;
    QHash<QString, QString> preferred_;
    // Modules whose voices did not begin a word while no word of theirs was heard since:
    // their voices are skipped while another module's can speak.
    QStringList failedModules_;
    bool answering_ = true;
    quint64 generation_ = 0;
    // Requests from callers (say, sayItem, sayItemIn, stop): an item's second language is said
    // only while no newer request came.
    quint64 requests_ = 0;
    // Order of arrival: a request that waited longer for its voice than a newer one must not
    // start after it (the first requests all wait for the voice list).
    quint64 arrivals_ = 0;
    quint64 newestStarted_ = 0;
    std::optional<QStringList> installed_;
    bool listing_ = false;
    // After a failed listing: how many in a row, and when asking again is worth it.
    int listingFailures_ = 0;
    QDeadlineTimer listAgainAt_;
    QHash<QString, std::optional<QString>> resolved_;
};

} // namespace lunaroo
