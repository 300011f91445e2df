// The platform text-to-speech engine as the speech service uses it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace lunaroo {

struct TtsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One installed voice as the engine lists it.
struct TtsVoice {
    QString name;   // "Portuguese (Brazil)", "cmu_us_slt_arctic_hts"; empty when not told
    QString locale; // where the engine files it ("pt-BR"), which its name may contradict
    QString module; // the speech server's output module ("espeak-ng", "festival"), if told

    bool operator==(const TtsVoice&) const = default;
};

class TtsEngine {
public:
    // Told once when the utterance begins to sound, on the thread that asked for it.
    using StartNotice = std::function<void()>;

    virtual ~TtsEngine() = default;

    // Every operation may throw TtsError.
    virtual QCoro::Task<> stop() = 0;
    // A locale name such as "it-IT", "en-gb" or "pt_br".
    virtual QCoro::Task<> setLanguage(QString locale) = 0;
    virtual QCoro::Task<> setVolume(double volume) = 0;
    // Rate on a 0..1 scale where 0.5 is the voice's natural speed.
    virtual QCoro::Task<> setRate(double rate) = 0;
    // Pitch as a factor around 1.0 (0.5 to 2.0).
    virtual QCoro::Task<> setPitch(double pitch) = 0;
    // Completes when the utterance is over or was stopped; may never complete on its own.
    virtual QCoro::Task<> speak(QString text) = 0;
    // The same, telling `started` when the sound begins. An engine that cannot tell says so at
    // once.
    virtual QCoro::Task<> speakWithStart(QString text, StartNotice started)
    {
        if (started)
            started();
        co_await speak(std::move(text));
    }
    // The voices of these languages ("it", "en"), in the engine's order. An engine that names no
    // voices lists one nameless voice per locale.
    virtual QCoro::Task<QList<TtsVoice>> voiceList(QStringList languages)
    {
        const QStringList locales = co_await voices();
        QList<TtsVoice> listed;
        for (const QString& locale : locales) {
            if (languages.contains(locale.section(u'-', 0, 0).section(u'_', 0, 0).toLower()))
                listed.append(TtsVoice{QString(), locale, QString()});
        }
        co_return listed;
    }
    // Speaks with this voice from now on; a nameless voice sets only its locale.
    virtual QCoro::Task<> setVoice(TtsVoice voice) { co_await setLanguage(voice.locale); }
    // Locale names of the installed voices ("it-IT"), in the engine's order.
    virtual QCoro::Task<QStringList> voices() = 0;
    // The name of the voice the last language chose ("Spanish (Latin America)"), if the engine
    // tells.
    virtual QCoro::Task<QString> voiceName() { co_return QString(); }
};

} // namespace lunaroo
