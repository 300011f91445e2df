// A silent text-to-speech engine that records its calls, for tests and the end-to-end run.
#pragma once

#include "audio/TtsEngine.h"

#include <QObject>
#include <chrono>

namespace lunaroo {

class FakeTtsEngine : public QObject, public TtsEngine {
    Q_OBJECT
public:
    // Knobs.
    QStringList installed{QStringLiteral("it-IT"), QStringLiteral("en-GB")};
    QString voicesError; // non-empty: voices() throws it
    QString speakError;  // non-empty: speak() throws it
    // How long an utterance lasts; negative: it never ends by itself (only stop ends it).
    std::chrono::milliseconds utterance{0};
    // How long setting the volume takes (0: at once), to let a newer request overtake a setup.
    std::chrono::milliseconds setupDelay{0};
    // How long listing the voices takes (0: at once), as when the real engine starts.
    std::chrono::milliseconds listingDelay{0};
    // How long an utterance takes to begin to sound (0: at once); negative: it never begins
    // (a speech server that cannot open its sound device), and never ends until stopped.
    std::chrono::milliseconds startDelay{0};
    // Named voices, in the engine's order; empty: one nameless voice per `installed` locale.
    QList<TtsVoice> voiceEntries;

    // What happened.
    QStringList calls;    // "stop", "language it-IT", "voice Italian", "volume 1", "rate 0.42",
                          // "pitch 1.05", "speak ciao"
    QStringList spoken;   // texts that reached speak, in order
    QStringList finished; // texts whose utterance ran to its end
    int voicesCalls = 0;

    QCoro::Task<> stop() override;
    QCoro::Task<> setLanguage(QString locale) override;
    QCoro::Task<> setVolume(double volume) override;
    QCoro::Task<> setRate(double rate) override;
    QCoro::Task<> setPitch(double pitch) override;
    QCoro::Task<> speak(QString text) override;
    QCoro::Task<> speakWithStart(QString text, StartNotice started) override;
    QCoro::Task<QStringList> voices() override;
    QCoro::Task<QList<TtsVoice>> voiceList(QStringList languages) override;
    // Records "voice {name}".
    QCoro::Task<> setVoice(TtsVoice voice) override;
    // "Test voice es-419" once a language was set.
    QCoro::Task<QString> voiceName() override;

Q_SIGNALS:
    void stopped();

private:
    int stops_ = 0;
    QString language_;
};

} // namespace lunaroo
