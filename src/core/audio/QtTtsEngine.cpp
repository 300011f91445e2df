#include "QtTtsEngine.h"

#include "audio/BoundedWait.h"

#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QIODevice>
#include <QPromise>
#include <QRegularExpression>
#include <QTextToSpeech>
#include <algorithm>
#include <qcoro/qcorofuture.h>

namespace lunaroo {

using Promise = QPromise<QtTtsEngine::Reply>;

namespace {

// Qt tells a voice's speech-dispatcher module only in the voice's stored form (name, locale,
// gender, age, then the module).
QString moduleOf(const QVoice& voice)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << voice;
    }
    QDataStream in(bytes);
    QString name;
    QLocale locale;
    int gender = 0;
    int age = 0;
    QVariant data;
    in >> name >> locale >> gender >> age >> data;
    if (in.status() != QDataStream::Ok || !data.canConvert<QString>())
        return {};
    return data.toString();
}

} // namespace

// Lives on the engine's thread and makes every call to QTextToSpeech there.
class QtTtsEngine::Worker : public QObject {
public:
    explicit Worker(std::shared_ptr<std::atomic<qint64>> spokeAt) : spokeAt_(std::move(spokeAt)) {}
    ~Worker() override { settle({}); }

    void voices(const std::shared_ptr<Promise>& promise)
    {
        if (!ready(promise))
            return;
        Reply reply;
        for (const QLocale& locale : tts_->availableLocales()) {
            if (locale == QLocale::c())
                continue; // a voice without a language
            const QString name = locale.name().replace(u'_', u'-');
            if (!reply.voices.contains(name))
                reply.voices.append(name);
        }
        answer(promise, reply);
    }

    void voiceList(const QStringList& languages, const std::shared_ptr<Promise>& promise)
    {
        if (!ready(promise))
            return;
        // Qt lists the voices of the current locale only: each locale is visited, and the voice
        // in use is put back.
        const QLocale locale = tts_->locale();
        const QVoice voice = tts_->voice();
        Reply reply;
        for (const QLocale& each : tts_->availableLocales()) {
            if (each == QLocale::c() ||
                !languages.contains(QLocale::languageToCode(each.language(), QLocale::ISO639Part1)))
                continue;
            tts_->setLocale(each);
            const QString name = each.name().replace(u'_', u'-');
            for (const QVoice& listed : tts_->availableVoices())
                reply.voiceEntries.append(TtsVoice{listed.name(), name, moduleOf(listed)});
        }
        tts_->setLocale(locale);
        tts_->setVoice(voice);
        answer(promise, reply);
    }

    void setVoice(const TtsVoice& wanted)
    {
        if (!ensure())
            return;
        tts_->setLocale(toQLocale(wanted.locale));
        if (wanted.name.isEmpty())
            return;
        for (const QVoice& listed : tts_->availableVoices()) {
            if (listed.name() == wanted.name &&
                (wanted.module.isEmpty() || moduleOf(listed) == wanted.module)) {
                tts_->setVoice(listed);
                return;
            }
        }
    }

    void voiceName(const std::shared_ptr<Promise>& promise)
    {
        if (!ready(promise))
            return;
        Reply reply;
        reply.voices.append(tts_->voice().name());
        answer(promise, reply);
    }

    void speak(const QString& text, const std::shared_ptr<Promise>& promise,
               std::function<void()> started = {})
    {
        if (!ready(promise))
            return;
        settle({}); // an older utterance still waiting is over now
        pending_ = promise;
        pendingStart_ = std::move(started);
        sawSpeaking_ = false;
        tts_->say(text);
        if (tts_->state() == QTextToSpeech::Error) {
            settle(QStringLiteral("say rifiutato dal motore"));
            dropEngine();
        }
    }

    void stop(const std::shared_ptr<Promise>& promise)
    {
        if (tts_)
            tts_->stop();
        settle({});
        answer(promise, {});
    }

    // Settings apply to a running engine only; they are repeated before every utterance.
    void apply(const std::function<void(QTextToSpeech&)>& change)
    {
        if (ensure())
            change(*tts_);
    }

private:
    bool ensure()
    {
        if (tts_)
            return true;
        // A speech server that could not start is tried again, not given up for the run.
        if (!error_.isEmpty() && !tryAgainAt_.hasExpired())
            return false;
        tts_ = new QTextToSpeech(this); // blocks while the speech server starts
        if (tts_->state() == QTextToSpeech::Error) {
            delete tts_;
            tts_ = nullptr;
            error_ = QStringLiteral("motore di sintesi vocale non disponibile");
            tryAgainAt_ = QDeadlineTimer(retryMs);
            return false;
        }
        error_.clear();
        connect(tts_, &QTextToSpeech::stateChanged, this, &Worker::onState);
        return true;
    }

    // The engine went into error (the speech server died): the next call starts a new one.
    void dropEngine()
    {
        if (!tts_)
            return;
        tts_->disconnect(this);
        tts_->deleteLater();
        tts_ = nullptr;
    }

    bool ready(const std::shared_ptr<Promise>& promise)
    {
        if (ensure())
            return true;
        answer(promise, Reply{error_, {}, {}});
        return false;
    }

    void onState(QTextToSpeech::State state)
    {
        if (state == QTextToSpeech::Speaking) {
            sawSpeaking_ = true;
            spokeAt_->store(QDateTime::currentMSecsSinceEpoch());
            if (auto started = std::exchange(pendingStart_, nullptr))
                started();
        } else if (state == QTextToSpeech::Error) {
            settle(QStringLiteral("errore del motore durante la lettura"));
            dropEngine();
        } else if (state == QTextToSpeech::Ready && sawSpeaking_) {
            // Ready before this utterance began is the end of a cancelled earlier one.
            settle({});
        }
    }

    void settle(const QString& error)
    {
        pendingStart_ = nullptr;
        if (auto promise = std::move(pending_)) {
            pending_.reset();
            answer(promise, Reply{error, {}, {}});
        }
    }

    static void answer(const std::shared_ptr<Promise>& promise, const Reply& reply)
    {
        promise->addResult(reply);
        promise->finish();
    }

    static constexpr int retryMs = 2000;

    QTextToSpeech* tts_ = nullptr;
    QString error_;
    QDeadlineTimer tryAgainAt_;
    std::shared_ptr<Promise> pending_;
    std::function<void()> pendingStart_;
    bool sawSpeaking_ = false;
    std::shared_ptr<std::atomic<qint64>> spokeAt_;
};

QtTtsEngine::~QtTtsEngine()
{
    if (!thread_)
        return;
    // The worker and its QTextToSpeech are deleted on their own thread as it finishes;
    // unanswered requests are cancelled.
    // A healthy server lets go in a few milliseconds; the bound keeps a frozen one from holding
    // the whole exit past a second.
    thread_->quit();
    if (!thread_->wait(QDeadlineTimer(shutdownBoundMs))) {
        // The worker is stuck inside the speech server's client (a server that hangs, as
        // speech-dispatcher does after an utterance on a machine without sound): leave it to the
        // end of the process rather than hang the exit.
        qWarning().noquote() << QStringLiteral("SpeechService: motore TTS bloccato, abbandonato");
        (void)thread_.release();
        (void)startContext_.release(); // the worker may still post to it
        return;
    }
    startContext_.reset();
}

QObject* QtTtsEngine::startContext()
{
    if (!startContext_)
        startContext_ = std::make_unique<QObject>();
    return startContext_.get();
}

QtTtsEngine::Worker* QtTtsEngine::worker()
{
    if (!thread_) {
        thread_ = std::make_unique<QThread>();
        thread_->setObjectName(QStringLiteral("lunaroo-tts"));
        worker_ = new Worker(spokeAt_);
        worker_->moveToThread(thread_.get());
        QObject::connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
        thread_->start();
    }
    return worker_;
}

void QtTtsEngine::post(std::function<void(Worker&)> job)
{
    Worker* w = worker();
    QMetaObject::invokeMethod(
        w, [w, job = std::move(job)] { job(*w); }, Qt::QueuedConnection);
}

QCoro::Task<QtTtsEngine::Reply> QtTtsEngine::call(Job job)
{
    auto promise = std::make_shared<Promise>();
    const QFuture<Reply> future = promise->future();
    promise->start();
    Worker* w = worker();
    QMetaObject::invokeMethod(
        w, [w, promise, job = std::move(job)] { job(*w, promise); }, Qt::QueuedConnection);
    // Bounded so that the exit can end the wait (a worker stuck in the server's client never
    // answers); no call takes a minute otherwise.
    const auto answered =
        co_await within(qCoro(QFuture<void>(future)).waitForFinished(), std::chrono::minutes(1));
    if (!answered)
        throw TtsError("motore di sintesi vocale senza risposta");
    if (future.isCanceled() || future.resultCount() == 0)
        throw TtsError("motore di sintesi vocale chiuso");
    Reply reply = future.result();
    if (!reply.error.isEmpty())
        throw TtsError(reply.error.toStdString());
    co_return reply;
}

QLocale QtTtsEngine::toQLocale(const QString& locale)
{
    QStringList parts = locale.split(QRegularExpression(QStringLiteral("[-_]")));
    if (parts.isEmpty())
        return QLocale::c();
    parts[0] = parts[0].toLower();
    for (int i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 2)
            parts[i] = parts[i].toUpper();
    }
    return QLocale(parts.join(u'_'));
}

// Rate: the service speaks on a 0..1 scale where 0.5 is the voice's natural speed; Qt's scale is
// -1..1 with 0 natural. Linear: qt = 2 × (rate − 0.5), so 0.42 → −0.16 (a little slower, for
// small children), which speech-dispatcher receives as −16 on its −100..100 scale.
double QtTtsEngine::qtRate(double rate)
{
    return std::clamp(2.0 * (rate - 0.5), -1.0, 1.0);
}

// Pitch: a factor around 1.0 from 0.5 (an octave down) to 2.0 (an octave up); Qt's scale is
// -1..1 with 0 natural. Each side is mapped linearly onto its half: 1.05 → 0.05, 2.0 → 1,
// 0.5 → −1.
double QtTtsEngine::qtPitch(double pitch)
{
    const double shifted = pitch >= 1.0 ? pitch - 1.0 : (pitch - 1.0) / 0.5;
    return std::clamp(shifted, -1.0, 1.0);
}

QCoro::Task<> QtTtsEngine::stop()
{
    if (!thread_)
        co_return; // nothing was ever said
    post([](Worker& w) { w.stop(std::make_shared<Promise>()); });
    co_return;
}

QCoro::Task<> QtTtsEngine::setLanguage(QString locale)
{
    const QLocale target = toQLocale(locale);
    post([target](Worker& w) { w.apply([&](QTextToSpeech& tts) { tts.setLocale(target); }); });
    co_return;
}

QCoro::Task<> QtTtsEngine::setVolume(double volume)
{
    post([volume](Worker& w) { w.apply([&](QTextToSpeech& tts) { tts.setVolume(volume); }); });
    co_return;
}

QCoro::Task<> QtTtsEngine::setRate(double rate)
{
    const double qt = qtRate(rate);
    post([qt](Worker& w) { w.apply([&](QTextToSpeech& tts) { tts.setRate(qt); }); });
    co_return;
}

QCoro::Task<> QtTtsEngine::setPitch(double pitch)
{
    const double qt = qtPitch(pitch);
    post([qt](Worker& w) { w.apply([&](QTextToSpeech& tts) { tts.setPitch(qt); }); });
    co_return;
}

// Jobs are named before they are awaited: GCC 12 destroys a closure built inside a co_await
// operand twice, and the text it captured lost a reference on every utterance.
QCoro::Task<> QtTtsEngine::speak(QString text)
{
    Job job = [text](Worker& w, const std::shared_ptr<Promise>& p) { w.speak(text, p); };
    co_await call(std::move(job));
}

QCoro::Task<> QtTtsEngine::speakWithStart(QString text, StartNotice started)
{
    QObject* context = startContext();
    std::function<void()> told = [context, started = std::move(started)] {
        if (started)
            QMetaObject::invokeMethod(context, started, Qt::QueuedConnection);
    };
    Job job = [text, told](Worker& w, const std::shared_ptr<Promise>& p) {
        w.speak(text, p, told);
    };
    co_await call(std::move(job));
}

QCoro::Task<QList<TtsVoice>> QtTtsEngine::voiceList(QStringList languages)
{
    Job job = [languages](Worker& w, const std::shared_ptr<Promise>& p) {
        w.voiceList(languages, p);
    };
    const Reply reply = co_await call(std::move(job));
    co_return reply.voiceEntries;
}

QCoro::Task<> QtTtsEngine::setVoice(TtsVoice voice)
{
    post([voice](Worker& w) { w.setVoice(voice); });
    co_return;
}

QCoro::Task<QStringList> QtTtsEngine::voices()
{
    Job job = [](Worker& w, const std::shared_ptr<Promise>& p) { w.voices(p); };
    const Reply reply = co_await call(std::move(job));
    co_return reply.voices;
}

QCoro::Task<QString> QtTtsEngine::voiceName()
{
    Job job = [](Worker& w, const std::shared_ptr<Promise>& p) { w.voiceName(p); };
    const Reply reply = co_await call(std::move(job));
    co_return reply.voices.value(0);
}

} // namespace lunaroo
