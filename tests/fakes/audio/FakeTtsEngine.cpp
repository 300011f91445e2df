#include "FakeTtsEngine.h"

#include <QPointer>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

namespace lunaroo {

QCoro::Task<> FakeTtsEngine::stop()
{
    calls.append(QStringLiteral("stop"));
    Q_EMIT stopped();
    co_return;
}

QCoro::Task<> FakeTtsEngine::setLanguage(QString locale)
{
    calls.append(QStringLiteral("language ") + locale);
    co_return;
}

QCoro::Task<> FakeTtsEngine::setVolume(double volume)
{
    calls.append(QStringLiteral("volume ") + QString::number(volume));
    if (setupDelay.count() > 0)
        co_await QCoro::sleepFor(setupDelay);
}

QCoro::Task<> FakeTtsEngine::setRate(double rate)
{
    calls.append(QStringLiteral("rate ") + QString::number(rate));
    co_return;
}

QCoro::Task<> FakeTtsEngine::setPitch(double pitch)
{
    calls.append(QStringLiteral("pitch ") + QString::number(pitch));
    co_return;
}

QCoro::Task<> FakeTtsEngine::speak(QString text)
{
    calls.append(QStringLiteral("speak ") + text);
    if (!speakError.isEmpty())
        throw TtsError(speakError.toStdString());
    spoken.append(text);
    QPointer<FakeTtsEngine> self(this);
    const auto length = utterance;
    if (length.count() != 0) {
        // Ends when its time is up or when stop() cuts it off, whichever comes first.
        const auto cut =
            co_await qCoro(this, &FakeTtsEngine::stopped,
                           length.count() < 0 ? std::chrono::milliseconds(-1) : length);
        if (!self || cut)
            co_return;
    }
    finished.append(text);
}

QCoro::Task<QStringList> FakeTtsEngine::voices()
{
    ++voicesCalls;
    if (listingDelay.count() > 0)
        co_await QCoro::sleepFor(listingDelay);
    if (!voicesError.isEmpty())
        throw TtsError(voicesError.toStdString());
    co_return installed;
}

} // namespace lunaroo
