// Text-to-speech on Qt TextToSpeech. QTextToSpeech blocks for seconds while it connects to the
// speech server, so it is made on first use, on a thread of its own that owns it and makes every
// call to it; the interface thread only posts requests and awaits replies.
#pragma once

#include "audio/TtsEngine.h"

#include <QFuture>
#include <QLocale>
#include <QPromise>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace lunaroo {

class QtTtsEngine : public TtsEngine {
public:
    QtTtsEngine() = default; // cheap: nothing starts before the first request
    // The longest the destructor waits for the speech server's client to let go.
    static constexpr int shutdownBoundMs = 250;
    ~QtTtsEngine() override;
    QtTtsEngine(const QtTtsEngine&) = delete;
    QtTtsEngine& operator=(const QtTtsEngine&) = delete;

    QCoro::Task<> stop() override;
    QCoro::Task<> setLanguage(QString locale) override;
    QCoro::Task<> setVolume(double volume) override;
    QCoro::Task<> setRate(double rate) override;
    QCoro::Task<> setPitch(double pitch) override;
    QCoro::Task<> speak(QString text) override;
    QCoro::Task<> speakWithStart(QString text, StartNotice started) override;
    QCoro::Task<QStringList> voices() override;
    QCoro::Task<QList<TtsVoice>> voiceList(QStringList languages) override;
    QCoro::Task<> setVoice(TtsVoice voice) override;
    QCoro::Task<QString> voiceName() override;

    // "en-gb", "pt_BR", "es-419" → the QLocale of that language and territory.
    static QLocale toQLocale(const QString& locale);
    // The service's scales onto Qt's (-1..1, 0 natural); see the definitions.
    static double qtRate(double rate);
    static double qtPitch(double pitch);
    // When the speech server last said it started speaking (ms since the epoch), 0 before: the
    // moment a child hears the word begin, for the first-word benchmark.
    qint64 lastSpeakingEpochMs() const { return spokeAt_->load(); }

    struct Reply {
        QString error;
        QStringList voices;
        QList<TtsVoice> voiceEntries;
    };
    class Worker;

private:
    using Job = std::function<void(Worker&, const std::shared_ptr<QPromise<Reply>>&)>;
    QCoro::Task<Reply> call(Job job);
    // Posts without waiting; the worker runs requests in order.
    void post(std::function<void(Worker&)> job);
    Worker* worker();

    // Receives the worker's word that an utterance began, on the thread that asked.
    QObject* startContext();

    std::unique_ptr<QThread> thread_;
    std::unique_ptr<QObject> startContext_;
    Worker* worker_ = nullptr;
    std::shared_ptr<std::atomic<qint64>> spokeAt_ = std::make_shared<std::atomic<qint64>>(0);
};

} // namespace lunaroo
