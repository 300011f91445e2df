/*
 * Runs a two-stage gate: a three-second hold, polled by a frame timer, opens the number stage,
 * where one of four drawn numbers must be picked. The constructor draws the options and the answer
 * once, and they last as long as the object. press() starts the hold, advance() turns the stage
 * once the time is complete, release() ends the hold, and a wrong choose() goes back to the start.
 */
#include "ParentalGateState.h"

#include <algorithm>
#include <utility>

namespace lunaroo {

const QList<GateNumber>& gateNumbers()
{
    static const QList<GateNumber> table{
        {12, QStringLiteral("dodici"), QStringLiteral("twelve")},
        {14, QStringLiteral("quattordici"), QStringLiteral("fourteen")},
        {17, QStringLiteral("diciassette"), QStringLiteral("seventeen")},
        {23, QStringLiteral("ventitré"), QStringLiteral("twenty-three")},
        {31, QStringLiteral("trentuno"), QStringLiteral("thirty-one")},
        {45, QStringLiteral("quarantacinque"), QStringLiteral("forty-five")},
        {58, QStringLiteral("cinquantotto"), QStringLiteral("fifty-eight")},
        {62, QStringLiteral("sessantadue"), QStringLiteral("sixty-two")},
        {74, QStringLiteral("settantaquattro"), QStringLiteral("seventy-four")},
        {89, QStringLiteral("ottantanove"), QStringLiteral("eighty-nine")},
    };
    return table;
}

QString gateWordFor(int number, const QString& language)
{
    for (const auto& row : gateNumbers()) {
        if (row.number == number)
            return language == QLatin1String("en") ? row.english : row.word;
    }
    return {};
}

ParentalGateState::ParentalGateState(RandomSource random, Clock clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock))
{
    if (!random)
        random = unpredictableRandom();
    if (!clock_) {
        steady_.start();
        // The lambda may capture this because a QObject is never copied or moved.
        clock_ = [this] { return steady_.elapsed(); };
    }

    // Fisher-Yates over the table order, then the first four in shuffled order.
    QList<int> numbers;
    for (const auto& row : gateNumbers())
        numbers.append(row.number);
    for (qsizetype i = numbers.size() - 1; i > 0; --i) {
        // Clamped so that a random source answering outside 0..i cannot index past the list.
        const qsizetype j = std::clamp<qsizetype>(random(i + 1), 0, i);
        numbers.swapItemsAt(i, j);
    }
    options_ = numbers.first(4);
    answer_ = options_.at(std::clamp<qsizetype>(random(4), 0, 3));

    // About one frame: the circle fills smoothly and the stage turns as the hold completes.
    frames_.setInterval(16);
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &ParentalGateState::advance);
}

qint64 ParentalGateState::heldMs() const
{
    if (!holding_)
        return 0;
    // Held for 3400 ms this still gives 3000, so progress() stops at 1.0; a clock that runs
    // backwards gives 0.
    return std::clamp<qint64>(clock_() - pressedAt_, 0, holdMs);
}

double ParentalGateState::progress() const
{
    return static_cast<double>(heldMs()) / holdMs;
}

// Rounds up: 1 ms gives 1000 / 1000 = 1, 1000 ms gives 1999 / 1000 = 1, and 1001 ms gives 2.
int ParentalGateState::secondsShown() const
{
    // Whole milliseconds, so that exactly one second shows 1 and not 2.
    return static_cast<int>((heldMs() + 999) / 1000);
}

void ParentalGateState::press()
{
    // A repeated press must not move pressedAt_ and start a running hold over, and in the number
    // stage the hold is already done.
    if (holding_ || numberStage_)
        return;
    holding_ = true;
    pressedAt_ = clock_();
    frames_.start();
    Q_EMIT holdingChanged();
    Q_EMIT progressChanged();
}

void ParentalGateState::release()
{
    frames_.stop();
    if (!holding_)
        return;
    // A hold that reached three seconds counts even if no frame saw it yet.
    advance();
    // Cleared only after advance(), because heldMs() is 0 as soon as holding_ is false.
    holding_ = false;
    Q_EMIT holdingChanged();
    Q_EMIT progressChanged();
}

void ParentalGateState::advance()
{
    if (!holding_)
        return;
    Q_EMIT progressChanged();
    if (!numberStage_ && heldMs() >= holdMs) {
        // Only the polling ends here; holding_ stays true until release() or a wrong number.
        frames_.stop();
        numberStage_ = true;
        Q_EMIT stageChanged();
    }
}

bool ParentalGateState::choose(int number)
{
    // Before the hold is complete even the right number is refused.
    if (!numberStage_)
        return false;
    if (number == answer_)
        return true;
    // Back to the hold at rest; the same question waits behind another full hold.
    frames_.stop();
    numberStage_ = false;
    // The circle may still be pressed at this point, so holdingChanged goes out only when the flag
    // really changes; a later release() then finds nothing to end.
    const bool wasHolding = std::exchange(holding_, false);
    Q_EMIT stageChanged();
    if (wasHolding)
        Q_EMIT holdingChanged();
    Q_EMIT progressChanged();
    return false;
}

void ParentalGateState::dispose()
{
    frames_.stop();
}

} // namespace lunaroo
