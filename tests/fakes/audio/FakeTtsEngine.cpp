/*
 * Logs speech requests and acts out their timing without making a sound. Waiting utterances poll a
 * shared count of stops, so stop() ends them by raising it rather than by waking them.
 * speakWithStart() plays out the delay before the sound and then hands over to speak(), while
 * voiceList() goes through voices() to share its count, delay and error.
 */
#include "FakeTtsEngine.h"

#include <QElapsedTimer>
#include <QPointer>
#include <qcoro/qcorotimer.h>

namespace lunaroo {

QCoro::Task<> FakeTtsEngine::stop()
{
    calls.append(QStringLiteral("stop"));
    // An utterance in progress compares this count with the value it noted at its start; the
    // signal plays no part in ending it.
    ++stops_;
    Q_EMIT stopped();
    co_return;
}

QCoro::Task<> FakeTtsEngine::setLanguage(QString locale)
{
    calls.append(QStringLiteral("language ") + locale);
    language_ = locale;
    co_return;
}

QCoro::Task<QString> FakeTtsEngine::voiceName()
{
    co_return language_.isEmpty() ? QString() : QStringLiteral("Test voice ") + language_;
}

QCoro::Task<> FakeTtsEngine::setVolume(double volume)
{
    // Logged before the wait, so a setup that is overtaken meanwhile still shows in the calls.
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
    // Reached only when no error is set: a failing text is in the calls but not in the spoken
    // ones.
    spoken.append(text);
    QPointer<FakeTtsEngine> self(this);
    const auto length = utterance;
    if (length.count() != 0) {
        // Ends when its time is up or when stop() cuts it off, whichever comes first. Polled:
        // a queued signal can outlive the awaiter that a quick second stop() has ended.
        const int stopsBefore = stops_;
        QElapsedTimer clock;
        clock.start();
        // A negative length loops until a stop. A length of 12 ms ends at the first 5 ms poll past
        // it, at about 15 ms.
        while (length.count() < 0 || clock.elapsed() < length.count()) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            // The engine may be gone after the sleep, so the pointer is tested before any member
            // is read.
            if (!self || stops_ != stopsBefore)
                co_return;
        }
    }
    finished.append(text);
}

QCoro::Task<> FakeTtsEngine::speakWithStart(QString text, StartNotice started)
{
    QPointer<FakeTtsEngine> self(this);
    const auto delay = startDelay;
    // This branch never reaches speak(), so it logs the text itself; the start notice is not given
    // and the text never counts as finished.
    if (delay.count() < 0) {
        calls.append(QStringLiteral("speak ") + text);
        spoken.append(text);
        const int stopsBefore = stops_;
        while (self && stops_ == stopsBefore)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return;
    }
    if (delay.count() > 0) {
        co_await QCoro::sleepFor(delay);
        if (!self)
            co_return;
    }
    // Comes before speak(), so the notice is given even when speak() then throws.
    if (started)
        started();
    co_await speak(std::move(text));
}

QCoro::Task<QList<TtsVoice>> FakeTtsEngine::voiceList(QStringList languages)
{
    if (voiceEntries.isEmpty())
        co_return co_await TtsEngine::voiceList(std::move(languages));
    // Copied before the wait, so a change to the entries during the listing does not alter the
    // answer.
    const QList<TtsVoice> entries = voiceEntries;
    QStringList locales;
    for (const TtsVoice& voice : entries)
        locales.append(voice.locale);
    const auto saved = installed;
    installed = locales;
    co_await voices(); // counted, delayed and failed as a listing is
    installed = saved;
    co_return entries;
}

QCoro::Task<> FakeTtsEngine::setVoice(TtsVoice voice)
{
    if (voice.name.isEmpty())
        co_await setLanguage(voice.locale);
    else
        calls.append(QStringLiteral("voice ") + voice.name);
    language_ = voice.locale;
    co_return;
}

QCoro::Task<QStringList> FakeTtsEngine::voices()
{
    // Counted first, so a listing that is still waiting or fails counts too.
    ++voicesCalls;
    if (listingDelay.count() > 0)
        co_await QCoro::sleepFor(listingDelay);
    if (!voicesError.isEmpty())
        throw TtsError(voicesError.toStdString());
    co_return installed;
}

} // namespace lunaroo
