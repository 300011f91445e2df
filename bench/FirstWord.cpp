// The first word after a cold start, as a family meets it: the app's speech service on the real
// Qt TextToSpeech engine, warmed at "the first frame" (time 0) the way the app warms it, then,
// after the seconds a family spends before its first tap, a word asked for; printed: how long
// the warm-up took, and the time from the tap to the speech server saying it speaks.
// Run by tools/bench/first-word.sh, which gives it a speech server that has not started yet.
//
//   first_word [tap after ms, default 3000] [locale, default en-GB] [word, default cat]
#include "audio/QtTtsEngine.h"
#include "audio/SpeechService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

using namespace lunaroo;

namespace {

QCoro::Task<int> measure(int tapAfterMs, QString locale, QString word)
{
    auto engine = std::make_shared<QtTtsEngine>();
    SpeechService speech(engine);
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    qint64 warmedAt = -1;
    // Not awaited: the app starts it and goes on drawing. What it refers to are this frame's
    // locals, made before it and gone after it.
    // NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
    auto warming = [](SpeechService& speech, QStringList locales, QElapsedTimer& clock,
                      qint64& warmedAt) -> QCoro::Task<> {
        co_await speech.warm(locales);
        warmedAt = clock.elapsed();
    }(speech, {locale, QStringLiteral("it-IT")}, sinceFrame, warmedAt);
    // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

    co_await QCoro::sleepFor(std::chrono::milliseconds(tapAfterMs));
    const qint64 tap = QDateTime::currentMSecsSinceEpoch();
    auto saying = speech.say(word, locale);
    QElapsedTimer waited;
    waited.start();
    while (engine->lastSpeakingEpochMs() < tap && waited.elapsed() < 15000)
        co_await QCoro::sleepFor(std::chrono::milliseconds(2));
    const qint64 spoke = engine->lastSpeakingEpochMs();
    std::printf("voices listed: %s, warm-up %lld ms after the first frame\n",
                speech.voicesListed() ? "yes" : "no (no answer)", (long long)warmedAt);
    if (spoke < tap) {
        std::printf("first word: the speech server did not start speaking within 15 s of the tap "
                    "at %d ms\n",
                    tapAfterMs);
        co_await speech.stop();
        co_return 1;
    }
    std::printf("first word: speaking %lld ms after the tap (tap at %d ms after the first frame)\n",
                (long long)(spoke - tap), tapAfterMs);
    co_await speech.stop();
    co_return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int tapAfterMs = args.size() > 1 ? args.at(1).toInt() : 3000;
    const QString locale = args.size() > 2 ? args.at(2) : QStringLiteral("en-GB");
    const QString word = args.size() > 3 ? args.at(3) : QStringLiteral("cat");
    return QCoro::waitFor(measure(tapAfterMs, locale, word));
}
