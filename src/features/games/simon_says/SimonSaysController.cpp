#include "SimonSaysController.h"

#include "common/Detached.h"
#include "games/SimonSaysGame.h"
#include "learning/LanguageSession.h"

namespace lunaroo {

SimonSaysController::SimonSaysController(QObject* parent)
    : GameController(catalog::activity("simonSays"), parent)
{}

SimonSaysController::SimonSaysController(Registry& registry, QString language, QObject* parent)
    : GameController(catalog::activity("simonSays"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

void SimonSaysController::onAttached()
{
    // The names in the title and on the chip follow the family.
    connect(this, &GameController::namesChanged, this, &SimonSaysController::modeChanged);
    Q_EMIT modeChanged();
}

QVariantMap SimonSaysController::faceOf(const TprCommand& command) const
{
    const QString tag = attached() ? services().language()->tag() : QString();
    const QString target = command.textFor(tag).value_or(QString());
    return {
        {QStringLiteral("id"), command.id},
        {QStringLiteral("emoji"), command.emoji},
        {QStringLiteral("text"), target.isEmpty() ? command.id : target},
        {QStringLiteral("targetText"), target},
        {QStringLiteral("italianText"), command.textFor(QStringLiteral("it")).value_or(QString())},
    };
}

QVariantList SimonSaysController::commands() const
{
    QVariantList list;
    for (const TprCommand& command : commands_)
        list.append(faceOf(command));
    return list;
}

QVariantMap SimonSaysController::current() const
{
    return hasCurrent() ? faceOf(commands_.at(current_)) : QVariantMap();
}

void SimonSaysController::setChoosing(bool choosing)
{
    if (choosing == choosing_)
        return;
    choosing_ = choosing;
    Q_EMIT modeChanged();
}

void SimonSaysController::setSwapped(bool swapped)
{
    if (swapped == swapped_)
        return;
    swapped_ = swapped;
    Q_EMIT modeChanged();
}

void SimonSaysController::startGame()
{
    newRound();
    commands_ = services().repository().commandsFor(services().language()->tag());
    current_ = -1;
    Q_EMIT commandsChanged();
    Q_EMIT currentChanged();
    Q_EMIT doneChanged();
    startDetached(next(), "Simon dice: comando non detto");
}

QCoro::Task<> SimonSaysController::next()
{
    const auto index = nextCommand(commands_, currentId(), services().random);
    if (!index)
        co_return;
    current_ = *index;
    Q_EMIT currentChanged();
    co_await sayCurrent();
}

QCoro::Task<> SimonSaysController::sayCurrent()
{
    if (!hasCurrent() || !attached())
        co_return;
    const auto session = services().language();
    const auto text = commands_.at(current_).textFor(session->tag());
    if (!text)
        co_return;
    noteSpeech();
    co_await session->say(*text);
}

void SimonSaysController::listenAgain()
{
    startDetached(sayCurrent(), "Simon dice: comando non detto");
}

void SimonSaysController::pick(int index)
{
    if (!choosing_ || index < 0 || index >= commands_.size())
        return;
    current_ = index;
    Q_EMIT currentChanged();
    startDetached(sayCurrent(), "Simon dice: comando non detto");
}

void SimonSaysController::drawAnother()
{
    if (canDrawAnother())
        startDetached(next(), "Simon dice: comando non detto");
}

void SimonSaysController::confirm()
{
    if (!hasCurrent() || !attached())
        return;
    ++done_;
    Q_EMIT doneChanged();
    jingle();
    startDetached(confirmed(currentRound(), done_), "Simon dice: conferma interrotta");
}

QCoro::Task<> SimonSaysController::confirmed(Round round, int number)
{
    QPointer<SimonSaysController> self(this);
    if (countSuccess()) {
        co_await reward(1, round);
        if (!self)
            co_return;
    }
    if (!shown())
        co_return;
    co_await sayPraise();
    // A quicker second "Done!" moves on in its place.
    if (self && shown() && !choosing_ && number == done_)
        co_await next();
}

} // namespace lunaroo
