// The platform text-to-speech engine as the speech service uses it.
#pragma once

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace lunaroo {

struct TtsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TtsEngine {
public:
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
    // Locale names of the installed voices ("it-IT"), in the engine's order.
    virtual QCoro::Task<QStringList> voices() = 0;
    // The name of the voice the last language chose ("Spanish (Latin America)"), if the engine
    // tells.
    virtual QCoro::Task<QString> voiceName() { co_return QString(); }
};

} // namespace lunaroo
