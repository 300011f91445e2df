/*
 * Runs a sequence game on top of FollowRound: a sequence is grown by the game or recorded by the
 * grown-up, played back button by button, then answered by taps that the round judges. A completed
 * answer leads to praise, a star and perhaps a badge and a surprise; a mistake leads to the same
 * sequence again. The waiting steps are detached coroutines, so after a wait they check that their
 * round is still the live one, or that the controller still exists, before going on.
 */
#include "FollowGameController.h"

#include "audio/AudioService.h"
#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "common/Log.h"
#include "custom_themes/GameContent.h"
#include "features/games/common/ItemFaces.h"
#include "rewards/GameRewards.h"

#include <QColor>
#include <QTimer>

using namespace std::chrono_literals;

namespace lunaroo {

namespace {
// How long a tapped button stays lit; playback keeps its own, slower timing.
constexpr auto kFlash = 220ms;
} // namespace

FollowGameController::FollowGameController(QObject* parent)
    : GameController(catalog::activity("follow"), parent)
{}

FollowGameController::FollowGameController(Registry& registry, QString language, QObject* parent)
    : GameController(catalog::activity("follow"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

bool FollowGameController::canWatchAgain() const
{
    // False during playback, so the button cannot restart it; replay() has no such check and
    // starts over even then.
    return !round_.sequence().isEmpty() && round_.phase() != FollowPhase::showing;
}

void FollowGameController::startGame()
{
    const GameConfig config = gameConfig();
    QVariantList faces;
    const QList<Item> items =
        services().content()->pick(config.themeId, config.size, {}, services().random);
    for (int i = 0; i < items.size(); ++i) {
        QVariantMap face = itemFace(items.at(i));
        face.insert(QStringLiteral("colour"), QColor::fromRgba(FollowRound::colourOf(i)));
        faces.append(face);
    }
    buttons_ = faces;
    // Sized by the items picked, not by the configured size, so each button index has a face.
    round_.reset(static_cast<int>(items.size()));
    message_.clear();
    Q_EMIT buttonsChanged();
    Q_EMIT optionsChanged();
    Q_EMIT stateChanged();
    if (!adultMode())
        next();
}

void FollowGameController::next()
{
    // Growing is accepted only between sequences, so the one being shown or answered cannot change
    // length.
    if (adultMode() || round_.phase() != FollowPhase::ready)
        return;
    setMessage({});
    round_.grow(services().random);
    play();
}

void FollowGameController::watchAgain()
{
    if (canWatchAgain())
        play();
}

void FollowGameController::replay()
{
    if (!round_.sequence().isEmpty())
        play();
}

void FollowGameController::adultAction()
{
    // One button, two meanings: while recording it hands the sequence to the child, in the other
    // accepted phases it starts a recording. During the child's turn it does nothing.
    if (!adultMode() || round_.phase() == FollowPhase::waiting)
        return;
    if (round_.phase() != FollowPhase::recording) {
        newRound(); // a playback in progress stops
        // An interrupted playSequence() returns without switching its light off, so that is done
        // here.
        setLit(-1);
        round_.record();
        setMessage({});
        Q_EMIT stateChanged();
        return;
    }
    if (!round_.handOver())
        return;
    setMessage({});
    Q_EMIT stateChanged();
    startDetached(speech().say(phrase("Now it's %1's turn", "Ora tocca a %1").arg(childName())),
                  "Segui me: passaggio non detto");
}

void FollowGameController::play()
{
    startDetached(playSequence(), "Segui me: sequenza interrotta");
}

// Lights and sounds the steps in order, then opens the child's turn. Three steps take 400 + 3 ×
// (420 + 140) = 2080 ms. When a sleep returns false the coroutine leaves at once, so an
// interrupted playback never moves the round to waiting.
QCoro::Task<> FollowGameController::playSequence()
{
    const Round run = newRound();
    round_.show();
    Q_EMIT stateChanged();
    if (!co_await run.sleep(400ms))
        co_return;
    // A copy, because the round can be changed while the loop is suspended.
    const QList<int> steps = round_.sequence();
    for (const int step : steps) {
        setLit(step);
        sound(step);
        if (!co_await run.sleep(420ms))
            co_return;
        // The dark gap separates two equal steps in a row; without it setLit() would see the same
        // button and signal nothing.
        setLit(-1);
        if (!co_await run.sleep(140ms))
            co_return;
    }
    round_.wait();
    Q_EMIT stateChanged();
}

void FollowGameController::sound(int button)
{
    services().audio().play(Instrument::xylophone, FollowRound::noteOf(button));
}

void FollowGameController::chooseOption(int index)
{
    // Note and light come before the verdict, so a tap is answered even when the round only lets
    // it sound.
    sound(index);
    setLit(index);
    QTimer::singleShot(kFlash, this, [this, index] {
        // If another button has been lit since, its light is left alone.
        if (shown() && lit_ == index)
            setLit(-1);
    });
    switch (round_.tap(index)) {
    case FollowRound::Tap::done:
        startDetached(completed(), "Segui me: premio interrotto");
        break;
    case FollowRound::Tap::mistake:
        startDetached(retry(), "Segui me: ripetizione interrotta");
        break;
    case FollowRound::Tap::recorded:
    case FollowRound::Tap::step:
        Q_EMIT stateChanged();
        break;
    case FollowRound::Tap::sound:
        break;
    }
}

// Rewards a finished sequence: 4 steps earn the star alone, 5 or more the badge too. Length and
// reward service are taken before the first wait, since afterwards the round may have moved on or
// the controller may be gone; in that case the grant is made from these locals only.
QCoro::Task<> FollowGameController::completed()
{
    QPointer<FollowGameController> self(this);
    const qsizetype length = round_.sequence().size();
    const std::shared_ptr<GameRewards> rewards = services().rewards();
    setMessage(praiseText());
    Q_EMIT stateChanged();
    jingle();
    co_await speech().say(message_);
    if (!self) {
        co_await grantLeft(rewards, 1,
                           length >= sequenceForBadge ? QStringLiteral("follow_5") : QString());
        co_return;
    }
    const std::optional<RewardOutcome> outcome = co_await grantStars(1);
    // The badge comes with the star, whatever became of the screen meanwhile (hidden while the
    // page slides away, or gone): the reward service outlives it.
    if (length >= sequenceForBadge) {
        // A badge that fails is logged and goes no further, so the surprise below still follows.
        try {
            co_await rewards->awardBadge(QStringLiteral("follow_5"));
        } catch (const std::exception& e) {
            warnOncePerKind(QStringLiteral("Segui me: medaglia non assegnata"),
                            QString::fromUtf8(e.what()));
        }
    }
    if (!self || !shown())
        co_return;
    // The surprise belongs to the success that earned it: "Next", the space bar or the
    // grown-up's button during the praise start a newer round but do not cost the sticker.
    if (outcome)
        co_await presentSurprise(*outcome, currentRound());
    if (self)
        co_await endStopAfterReward(currentRound());
}

QCoro::Task<> FollowGameController::retry()
{
    // A newer action while "try again" is said (the grown-up starting to choose, "Next")
    // starts a newer round, and the pending replay gives way to it.
    const Round pending = currentRound();
    const QString almost = phrase("Almost! Let's try again", "Quasi! Riproviamo");
    // The emoji is added for the banner only; the spoken text stays without it.
    setMessage(almost + QStringLiteral(" 👀"));
    Q_EMIT stateChanged();
    co_await speech().say(almost);
    if (pending.live())
        co_await playSequence();
}

void FollowGameController::setLit(int button)
{
    if (lit_ == button)
        return;
    lit_ = button;
    Q_EMIT litChanged();
}

// Emits nothing itself: the caller signals stateChanged afterwards, which next() leaves to
// playSequence().
void FollowGameController::setMessage(const QString& message)
{
    message_ = message;
}

} // namespace lunaroo
