#include "MemoryGameController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "common/Detached.h"
#include "customization/LookValues.h"
#include "providers/Registry.h"
#include "rewards/GamePraise.h"

namespace lunaroo {

namespace {
const std::vector<int> kFinishJingle{72, 76, 79, 84, 88};

// Records the exposure, then speaks the card by the words mode; neither is awaited by the tap.
QCoro::Task<> recordAndSay(QPointer<Registry> registry, Item item)
{
    try {
        auto session = registry->languageSessionHandle();
        co_await session->recordExposure(item);
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("MemoryGame: esposizione non registrata (%1)")
                                    .arg(QString::fromUtf8(e.what()));
    }
    if (!registry)
        co_return;
    const AppSettings settings = registry->settings();
    co_await registry->speechService().sayItem(std::move(item), settings.wordsMode,
                                               settings.targetLanguage);
}
} // namespace

MemoryGameController::MemoryGameController(QObject* parent) : QObject(parent) {}

MemoryGameController::MemoryGameController(Registry& registry, QString language, QObject* parent)
    : QObject(parent)
{
    attach(registry, std::move(language));
}

MemoryGameController::~MemoryGameController() = default;

void MemoryGameController::componentComplete()
{
    if (auto* app = appFacadeFor(this))
        attach(app->registry(), app->language());
    else
        qWarning().noquote() << QStringLiteral("MemoryGame: nessun registro");
}

void MemoryGameController::attach(Registry& registry, QString language)
{
    registry_ = &registry;
    language_ = std::move(language);
    connect(&registry, &Registry::lookChanged, this, &MemoryGameController::lookChanged);
    // Names and avatars of the players follow the family; the number of scores stays.
    connect(&registry, &Registry::familyChanged, this, [this] {
        if (!registry_)
            return;
        const auto players = memoryPlayers(config_, registry_->family());
        if (players.size() == players_.size()) {
            players_ = players;
            Q_EMIT stateChanged();
        }
    });
    Q_EMIT lookChanged();
}

void MemoryGameController::setConfig(const QVariant& config)
{
    if (!config.canConvert<GameConfig>()) {
        qWarning().noquote() << QStringLiteral("MemoryGame: configurazione non valida");
        return;
    }
    setGameConfig(config.value<GameConfig>());
}

void MemoryGameController::setGameConfig(const GameConfig& config)
{
    if (config == config_)
        return;
    config_ = config;
    Q_EMIT configChanged();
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
    if (players_.size() < 2)
        return list;
    const auto& scores = round_.scores();
    for (int i = 0; i < players_.size(); ++i) {
        const Profile& player = players_[i];
        const auto [name, avatar] = std::visit(
            [](const auto& p) {
                return std::pair{p.name, p.avatarId};
            },
            player);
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
    grid_ = MemoryGridLayout::best(area_, cardCount());
    Q_EMIT gridChanged();
}

QColor MemoryGameController::cardBackColor() const
{
    return registry_ ? LookValues(registry_->look()).cardBackColor()
                     : LookValues::cardBackColorOf({});
}

QString MemoryGameController::cardBackSymbol() const
{
    return registry_ ? LookValues(registry_->look()).cardBackSymbol()
                     : LookValues::cardBackSymbolOf({});
}

QString MemoryGameController::cardBackPattern() const
{
    return registry_ ? registry_->look().cardBackPatternId : QStringLiteral("plain");
}

void MemoryGameController::deal()
{
    if (!registry_)
        return;
    players_ = memoryPlayers(config_, registry_->family());
    const QList<Item> items = registry_->gameContent().pick(config_.themeId, config_.size / 2);
    round_.deal(items, static_cast<int>(players_.size()));
    model_.reset(round_.cards());
    grid_ = MemoryGridLayout::best(area_, cardCount());
    Q_EMIT gridChanged();
    Q_EMIT stateChanged();
}

void MemoryGameController::tap(int index)
{
    const auto outcome = round_.tap(index);
    if (outcome.kind == MemoryRound::Tap::ignored)
        return;
    afterChange();
    if (outcome.turned)
        sayCard(*outcome.turned);
    if (outcome.kind == MemoryRound::Tap::pair && registry_) {
        startDetached(registry_->audioService().jingle(), "MemoryGame: jingle");
        if (outcome.finished)
            startDetached(finish(), "MemoryGame: fine partita");
    }
    // A mismatch would give a light haptic tick; desktops have none.
}

void MemoryGameController::tapArea()
{
    if (round_.turnBack())
        afterChange();
}

void MemoryGameController::afterChange()
{
    model_.update(round_.cards());
    Q_EMIT stateChanged();
}

void MemoryGameController::sayCard(int index)
{
    if (registry_)
        startDetached(recordAndSay(registry_, round_.cards().at(index).item), "MemoryGame: carta");
}

QCoro::Task<> MemoryGameController::finish()
{
    QPointer<MemoryGameController> self(this);
    QPointer<Registry> registry = registry_;
    if (!registry->settings().reduceMotion)
        Q_EMIT celebrate();
    startDetached(registry->audioService().jingle(kFinishJingle), "MemoryGame: jingle finale");
    startDetached(registry->speechService().say(praiseFor(language_, GamePraise::memory)),
                  "MemoryGame: lode");
    RewardOutcome outcome;
    try {
        auto rewards = registry->gameRewardsHandle();
        outcome = co_await rewards->grantStars(memoryStars(cardCount()));
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("MemoryGame: stelle non assegnate (%1)")
                                    .arg(QString::fromUtf8(e.what()));
        co_return;
    }
    // The sticker is presented only while the screen is there.
    if (!self || !registry)
        co_return;
    co_await surprise_.showSurprise(outcome, registry->loadedContent());
}

} // namespace lunaroo
