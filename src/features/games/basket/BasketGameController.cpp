#include "BasketGameController.h"

#include "audio/AudioService.h"
#include "common/Detached.h"
#include "common/Log.h"
#include "custom_themes/GameContent.h"
#include "features/games/common/ItemFaces.h"
#include "games/BasketGame.h"
#include "learning/LanguageSession.h"

using namespace std::chrono_literals;

namespace lunaroo {

namespace {
constexpr int kRightNote = 72;
} // namespace

BasketGameController::BasketGameController(QObject* parent)
    : GameController(catalog::activity("basket"), parent)
{}

BasketGameController::BasketGameController(Registry& registry, QString language, QObject* parent)
    : GameController(catalog::activity("basket"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

QString BasketGameController::criterionLabel() const
{
    if (!criterion_ || !attached())
        return {};
    return criterion_->labelFor(services().language()->tag()).value_or(QString());
}

bool BasketGameController::full() const
{
    return !basket_.isEmpty() && criterion_ && !anyMatches(tray_, criterion_->id);
}

QVariantList BasketGameController::facesOf(const QList<Item>& items) const
{
    QVariantList faces;
    if (!attached())
        return faces;
    const auto session = services().language();
    for (const Item& item : items) {
        QVariantMap face = itemFace(item);
        face.insert(QStringLiteral("targetWord"), session->wordOf(item).value_or(QString()));
        faces.append(face);
    }
    return faces;
}

void BasketGameController::publishTray()
{
    trayFaces_ = facesOf(tray_);
    basketFaces_ = facesOf(basket_);
    Q_EMIT trayChanged();
    Q_EMIT optionsChanged();
}

void BasketGameController::startGame()
{
    startDetached(playRound(), "Cestino: turno interrotto");
}

QCoro::Task<> BasketGameController::playRound()
{
    newRound();
    const GameConfig config = gameConfig();
    const auto session = services().language();
    const auto content = services().content();
    // No two pictures with one word (or look-alike pictures) on one tray; which of two clashing
    // items stays is left to chance.
    QList<Item> pool = content->itemsForLanguage(config.themeId, session->tag());
    shuffleWith(pool, services().random);
    pool = content->apart(pool);
    const auto criterion =
        chooseCriterionWithMatch(content->basketCriteriaFor(config.themeId, session->tag()), pool,
                                 criterionId(), services().random);
    if (!criterion) {
        noCriteria_ = true;
        Q_EMIT stateChanged();
        Q_EMIT optionsChanged();
        co_return;
    }
    criterion_ = criterion;
    tray_ = trayFor(pool, criterion->id, config.size, services().random);
    basket_.clear();
    wrongIds_.clear();
    noCriteria_ = false;
    Q_EMIT stateChanged();
    publishTray();
    co_await speakPrompt();
}

QCoro::Task<> BasketGameController::speakPrompt()
{
    if (!criterion_ || !attached())
        co_return;
    const auto session = services().language();
    const auto prompt = basketPrompt(services().repository().basketPromptFor(session->tag()),
                                     criterion_->labelFor(session->tag()));
    if (!prompt)
        co_return;
    noteSpeech();
    co_await session->say(*prompt);
}

void BasketGameController::sayPrompt()
{
    startDetached(speakPrompt(), "Cestino: richiesta non detta");
}

void BasketGameController::chooseOption(int index)
{
    if (!criterion_)
        return;
    const Item item = tray_.at(index);
    if (item.hasTag(criterion_->id)) {
        tray_.removeAt(index);
        basket_.append(item);
        // The put that empties the tray of matches is the one that ends the round.
        const bool last = !anyMatches(tray_, criterion_->id);
        publishTray();
        startDetached(putRight(currentRound(), item, last), "Cestino: risposta interrotta");
        return;
    }
    wrongIds_.insert(item.id);
    noteSpeech();
    startDetached(wrongTap(item.id, sayInTarget(item)), "Cestino: parola non detta");
}

QCoro::Task<> BasketGameController::putRight(Round round, Item item, bool last)
{
    QPointer<BasketGameController> self(this);
    services().audio().play(Instrument::xylophone, kRightNote);
    const auto session = services().language();
    const std::shared_ptr<GameRewards> rewards = services().rewards();
    co_await sayInTarget(item);
    // The basket asks about a colour or a kind, never the word: a drop is the word heard with
    // its picture, not an answer about it.
    try {
        co_await session->recordExposure(item);
    } catch (const std::exception& e) {
        warnOncePerKind(QStringLiteral("Cestino: parola non registrata"),
                        QString::fromUtf8(e.what()));
    }
    // The star is earned even if the screen was covered or closed meanwhile; the rest waits
    // for it.
    if (self && last)
        co_await finishRound(round);
    else if (last)
        co_await grantLeft(rewards, 1);
}

QCoro::Task<> BasketGameController::finishRound(Round round)
{
    QPointer<BasketGameController> self(this);
    ++rounds_;
    jingle();
    co_await reward(1, round);
    if (!self || !round.live())
        co_return;
    co_await sayPraise(!wrongIds_.isEmpty());
    if (!round.live() || !co_await round.sleep(600ms))
        co_return;
    startDetached(playRound(), "Cestino: turno interrotto");
}

} // namespace lunaroo
