#include "MissingGameController.h"

#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "custom_themes/GameContent.h"
#include "features/games/common/ItemFaces.h"
#include "rewards/GameRewards.h"

#include <QSet>

using namespace std::chrono_literals;

namespace lunaroo {

namespace {
constexpr int kDecoys = 2;

QSet<QString> idsOf(const QList<Item>& items)
{
    QSet<QString> ids;
    for (const Item& item : items)
        ids.insert(item.id);
    return ids;
}
} // namespace

MissingGameController::MissingGameController(QObject* parent)
    : GameController(catalog::activity("missing"), parent)
{}

MissingGameController::MissingGameController(Registry& registry, QString language, QObject* parent)
    : GameController(catalog::activity("missing"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

QVariantList MissingGameController::table() const
{
    return itemFaces(round_.table());
}

QVariantList MissingGameController::options() const
{
    return itemFaces(round_.options());
}

int MissingGameController::optionCount() const
{
    return round_.phase() == MissingPhase::guessing ? static_cast<int>(round_.options().size()) : 0;
}

void MissingGameController::startGame()
{
    startDetached(playRound(), "Chi è sparito: turno interrotto");
}

void MissingGameController::changed()
{
    Q_EMIT stateChanged();
    Q_EMIT optionsChanged();
}

QCoro::Task<> MissingGameController::playRound()
{
    const Round round = newRound();
    const GameConfig config = gameConfig();
    const auto content = services().content();
    QList<Item> table = content->pick(config.themeId, config.size, {}, services().random);
    QList<Item> decoys = content->pick(config.themeId, kDecoys, idsOf(table), services().random);
    round_.deal(std::move(table), std::move(decoys));
    highlighted_ = -1;
    noWords_ = round_.empty();
    changed();
    if (noWords_)
        co_return;

    for (int i = 0; i < round_.table().size(); ++i) {
        highlighted_ = i;
        changed();
        co_await sayItem(round_.table().at(i));
        if (!round.live() || !co_await round.sleep(200ms))
            co_return;
    }
    highlighted_ = -1;
    round_.close();
    changed();
    co_await speech().say(phrase("Close your eyes", "Chiudi gli occhi"));
    if (!round.live() || !co_await round.sleep(700ms))
        co_return;
    round_.hide(services().random);
    changed();
    if (!co_await round.sleep(600ms))
        co_return;
    round_.open(services().random);
    changed();
    co_await speech().say(phrase("Open your eyes", "Apri gli occhi"));
    if (!round.live() || !co_await round.sleep(500ms))
        co_return;
    round_.guess();
    changed();
}

void MissingGameController::chooseOption(int index)
{
    switch (round_.answer(index)) {
    case MissingRound::Answer::ignored:
        return;
    case MissingRound::Answer::right:
        // A wrong option still being spoken makes this a find after a retry.
        startDetached(found(currentRound(), !wrongId().isEmpty()),
                      "Chi è sparito: lode interrotta");
        return;
    case MissingRound::Answer::wrong: {
        const Item item = round_.options().at(index);
        startDetached(wrongTap(item.id, sayItem(item)), "Chi è sparito: parola non detta");
        return;
    }
    }
}

QCoro::Task<> MissingGameController::found(Round round, bool afterRetry)
{
    QPointer<MissingGameController> self(this);
    round_.solve();
    ++solved_;
    changed(); // the right answer shows at once, not only with the next round
    jingle();
    const bool earned = countSuccess();
    const std::shared_ptr<GameRewards> rewards = services().rewards();
    co_await sayPraise(afterRetry);
    if (!self) {
        if (earned)
            co_await grantLeft(rewards, 1);
        co_return;
    }
    if (earned) {
        co_await reward(1, round);
        if (!self)
            co_return;
    }
    if (!round.live() || !co_await round.sleep(500ms))
        co_return;
    startDetached(playRound(), "Chi è sparito: turno interrotto");
}

} // namespace lunaroo
