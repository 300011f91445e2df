/*
 * Connects the memory rules in MemoryRound to the screen. deal() picks the items, has the round
 * shuffle them and fills the card model, the captions and the grid; tap() and tapArea() pass the
 * player's action to the round and then copy its result to the model. When the last pair is found,
 * finish() plays the closing jingle and gives the stars for the deal remembered in deal_.
 */
#include "MemoryGameController.h"

#include "audio/AudioService.h"
#include "common/Detached.h"
#include "custom_themes/GameContent.h"
#include "customization/LookValues.h"
#include "rewards/GamePraise.h"

namespace lunaroo {

namespace {
const std::vector<int> kFinishJingle{72, 76, 79, 84, 88};
} // namespace

MemoryGameController::MemoryGameController(QObject* parent)
    : GameController(catalog::activity("memory"), parent)
{}

MemoryGameController::MemoryGameController(Registry& registry, QString language, QObject* parent)
    : GameController(catalog::activity("memory"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

MemoryGameController::~MemoryGameController() = default;

void MemoryGameController::onAttached()
{
    services().watchLook(this, [this] { Q_EMIT lookChanged(); });
    // Names and avatars of the players follow the family; the number of scores stays.
    services().watchFamily(this, [this] {
        if (!attached())
            return;
        const auto players = memoryPlayers(gameConfig(), services().family());
        // Scores belong to players by position, so a list of another length is not taken over in
        // mid-game; the next deal() reads it.
        if (players.size() == players_.size()) {
            players_ = players;
            Q_EMIT stateChanged();
        }
    });
    // Until now the card back getters gave their defaults, so QML has to read them again.
    Q_EMIT lookChanged();
}

MemoryGameController::Banner MemoryGameController::banner() const
{
    switch (round_.banner()) {
    case MemoryBanner::none:
        return NoBanner;
    case MemoryBanner::pair:
        return PairBanner;
    case MemoryBanner::turnBack:
        return TurnBackBanner;
    }
    return NoBanner;
}

QVariantList MemoryGameController::players() const
{
    QVariantList list;
    // With fewer than two players there is no score list, and currentPlayerName() is empty for the
    // same reason.
    if (players_.size() < 2)
        return list;
    const auto& scores = round_.scores();
    for (int i = 0; i < players_.size(); ++i) {
        const Profile& player = players_[i];
        // The profile is a variant; the generic lambda serves its alternatives because they share
        // these two field names.
        const auto [name, avatar] = std::visit(
            [](const auto& p) {
                return std::pair{p.name, p.avatarId};
            },
            player);
        // A player without a score yet shows 0.
        list.append(QVariantMap{{QStringLiteral("name"), name},
                                {QStringLiteral("avatar"), avatar},
                                {QStringLiteral("score"), i < scores.size() ? scores[i] : 0}});
    }
    return list;
}

QString MemoryGameController::currentPlayerName() const
{
    if (players_.size() < 2 || currentPlayer() >= players_.size())
        return {};
    return std::visit([](const auto& p) { return p.name; }, players_[currentPlayer()]);
}

void MemoryGameController::setArea(QSizeF area)
{
    if (area == area_)
        return;
    area_ = area;
    // The best grid depends on both area and card count, so deal() computes it again even when the
    // area has stayed the same.
    grid_ = MemoryGridLayout::best(area_, cardCount());
    Q_EMIT gridChanged();
}

QColor MemoryGameController::cardBackColor() const
{
    return attached() ? LookValues(services().look()).cardBackColor()
                      : LookValues::cardBackColorOf({});
}

QString MemoryGameController::cardBackSymbol() const
{
    return attached() ? LookValues(services().look()).cardBackSymbol()
                      : LookValues::cardBackSymbolOf({});
}

QString MemoryGameController::cardBackPattern() const
{
    return attached() ? services().look().cardBackPatternId : QStringLiteral("plain");
}

void MemoryGameController::deal()
{
    if (!attached())
        return;
    // The token is kept so that the reward at the end is tied to this deal.
    deal_ = newRound();
    players_ = memoryPlayers(gameConfig(), services().family());
    // Each item makes a pair, so a size of 12 asks for 6 items.
    const QList<Item> items = services().content()->pick(
        gameConfig().themeId, gameConfig().size / 2, {}, services().random);
    round_.deal(
        items, static_cast<int>(players_.size()),
        [random = services().random](QList<MemoryCard>& cards) { shuffleWith(cards, random); });
    // The words heard only in the language being learned are the words shown.
    const AppSettings settings = services().settings();
    // Set before the reset: the setter announces nothing, and it is the reset that makes the views
    // read the captions again. An empty tag means Italian.
    model_.setCaptionTag(
        settings.wordsMode == WordsMode::target ? localeCode(settings.targetLanguage) : QString());
    model_.reset(round_.cards());
    grid_ = MemoryGridLayout::best(area_, cardCount());
    Q_EMIT gridChanged();
    Q_EMIT stateChanged();
}

void MemoryGameController::tap(int index)
{
    // The round decides everything about a tap; an ignored one leaves model, sound and signals
    // untouched.
    const auto outcome = round_.tap(index);
    if (outcome.kind == MemoryRound::Tap::ignored)
        return;
    afterChange();
    // Checked apart from the kind of outcome, so a turned card's word is said whether or not it
    // makes a pair.
    if (outcome.turned)
        startSayingItem(round_.cards().at(*outcome.turned).item);
    if (outcome.kind == MemoryRound::Tap::pair && attached()) {
        jingle();
        if (outcome.finished)
            startDetached(finish(deal_), "MemoryGame: fine partita");
    }
    // A mismatch would give a light haptic tick; desktops have none.
}

void MemoryGameController::tapArea()
{
    // A tap beside the cards only turns back what the round agrees to turn back; otherwise nothing
    // is signalled.
    if (round_.turnBack())
        afterChange();
}

void MemoryGameController::afterChange()
{
    // The model is brought up to date before the signal, so whoever reacts to stateChanged finds
    // cards and scores in agreement.
    model_.update(round_.cards());
    Q_EMIT stateChanged();
}

// The deal is passed by value and lives in the coroutine's frame, so a new deal that overwrites
// deal_ during the wait does not change which one is rewarded. The jingle is detached, so praise
// and stars do not wait for it to end.
QCoro::Task<> MemoryGameController::finish(Round deal)
{
    startDetached(services().audio().jingle(kFinishJingle), "MemoryGame: jingle finale");
    praise();
    co_await reward(memoryStars(cardCount()), deal);
}

QVariantList MemoryGameController::cellOrigins() const
{
    QVariantList origins;
    const int count = cardCount();
    for (int i = 0; i < count; ++i)
        origins.append(MemoryGridLayout::cellOrigin(grid_, count, i));
    return origins;
}

} // namespace lunaroo
