#include "GameController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "common/Log.h"
#include "games/GameSetup.h"
#include "learning/LanguageSession.h"
#include "rewards/GameRewards.h"

#include <QDebug>
#include <qcoro/qcorotimer.h>

namespace lunaroo {

namespace {
QString describe(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}
} // namespace

bool GameController::Round::live() const
{
    return owner_ && owner_->attached() && owner_->shown_ && owner_->round_ == number_;
}

QCoro::Task<bool> GameController::Round::sleep(std::chrono::milliseconds duration) const
{
    const Round round = *this; // the caller's token may not outlive the wait
    if (owner_)
        duration = std::chrono::milliseconds(qRound64(double(duration.count()) * owner_->pace_));
    if (owner_ && owner_->sleeper_)
        co_await owner_->sleeper_(duration);
    else
        co_await QCoro::sleepFor(duration);
    co_return round.live();
}

GameController::GameController(const catalog::Activity& activity, QObject* parent)
    : QObject(parent), praise_(activity.praise)
{}

GameController::~GameController()
{
    stopSpeaking();
}

void GameController::componentComplete()
{
    if (auto* app = appFacadeFor(this))
        attach(GameServices::of(app->registry()), app->language());
    else
        qWarning().noquote() << QStringLiteral("Gioco: nessun registro");
}

void GameController::attach(GameServices services, QString language)
{
    services_ = std::move(services);
    language_ = std::move(language);
    if (services_.watchFamily)
        services_.watchFamily(this, [this] { Q_EMIT namesChanged(); });
    Q_EMIT namesChanged();
    onAttached();
}

QString GameController::childName() const
{
    if (attached())
        if (const auto child = services_.family().activeChild())
            return child->name;
    return phrase("Child", "Bambino");
}

QString GameController::adultName() const
{
    if (attached())
        if (const auto name = firstSessionAdultName(services_.family()))
            return *name;
    return phrase("Grown-up", "Adulto");
}

bool GameController::adultNamed() const
{
    return attached() && firstSessionAdultName(services_.family()).has_value();
}

void GameController::setConfig(const QVariant& config)
{
    if (!config.canConvert<GameConfig>()) {
        qWarning().noquote() << QStringLiteral("Gioco: configurazione non valida");
        return;
    }
    setGameConfig(config.value<GameConfig>());
}

void GameController::setGameConfig(const GameConfig& config)
{
    if (config == config_)
        return;
    config_ = config;
    Q_EMIT configChanged();
}

void GameController::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    Q_EMIT shownChanged();
    if (!shown_)
        stopSpeaking();
}

void GameController::start()
{
    if (attached())
        startGame();
}

void GameController::choose(int index)
{
    if (index >= 0 && index < optionCount())
        chooseOption(index);
}

GameController::Round GameController::newRound()
{
    ++round_;
    setWrongId({});
    return Round(this, round_);
}

int GameController::draw(int bound) const
{
    return bound <= 1 || !services_.random ? 0 : static_cast<int>(services_.random(bound));
}

SpeechService& GameController::speech()
{
    spoke_ = true;
    return services_.speech();
}

void GameController::stopSpeaking()
{
    if (!spoke_ || !attached())
        return;
    spoke_ = false;
    startDetached(services_.speech().stop(), "Gioco: voce non fermata");
}

QCoro::Task<> GameController::sayItem(Item item)
{
    if (!attached())
        co_return;
    QPointer<GameController> self(this);
    const GameServices services = services_;
    try {
        auto session = services.language();
        co_await session->recordExposure(item);
    } catch (const std::exception& e) {
        warnOncePerKind(QStringLiteral("Gioco: esposizione non registrata"), describe(e));
    }
    if (!self || !attached())
        co_return;
    const AppSettings settings = services_.settings();
    co_await speech().sayItem(std::move(item), settings.wordsMode, settings.targetLanguage);
}

void GameController::startSayingItem(const Item& item)
{
    startDetached(sayItem(item), "Gioco: parola non detta");
}

QCoro::Task<> GameController::sayInTarget(Item item)
{
    if (!attached())
        co_return;
    noteSpeech();
    // Kept while it speaks: a change of child may rebuild the session meanwhile.
    const auto session = services_.language();
    co_await session->sayInTarget(std::move(item));
}

void GameController::praise(bool afterRetry)
{
    if (attached())
        startDetached(speech().say(praiseText(afterRetry)), "Gioco: lode non detta");
}

QCoro::Task<> GameController::sayPraise(bool afterRetry)
{
    if (attached())
        co_await speech().say(praiseText(afterRetry));
}

QString GameController::phrase(const char* english, const char* italian) const
{
    return QString::fromUtf8(language_ == QLatin1String("it") ? italian : english);
}

void GameController::jingle()
{
    if (attached())
        startDetached(services_.audio().jingle(), "Gioco: melodia non suonata");
}

QCoro::Task<> GameController::reward(int stars, Round round)
{
    if (!attached())
        co_return;
    QPointer<GameController> self(this);
    if (!services_.settings().reduceMotion)
        Q_EMIT celebrate();
    const std::optional<RewardOutcome> outcome = co_await grantStars(stars);
    if (self && outcome)
        co_await presentSurprise(*outcome, round);
    if (self)
        co_await endStopAfterReward(round);
}

QCoro::Task<> GameController::endStopAfterReward(Round round)
{
    if (!config_.endsAfterReward || !round.live())
        co_return;
    // Long enough for a child to see the stars and the praise before the path comes back.
    if (co_await round.sleep(std::chrono::milliseconds(stopCloseDelayMs)))
        Q_EMIT closeRequested();
}

QCoro::Task<std::optional<RewardOutcome>> GameController::grantStars(int stars)
{
    if (!attached())
        co_return std::nullopt;
    try {
        auto rewards = services_.rewards();
        co_return co_await rewards->grantStars(stars);
    } catch (const std::exception& e) {
        warnOncePerKind(QStringLiteral("Gioco: stelle non assegnate"), describe(e));
    }
    co_return std::nullopt;
}

QCoro::Task<> GameController::grantLeft(std::shared_ptr<GameRewards> rewards, int stars,
                                        QString badgeId)
{
    if (!rewards)
        co_return;
    try {
        if (stars > 0)
            co_await rewards->grantStars(stars);
        if (!badgeId.isEmpty())
            co_await rewards->awardBadge(badgeId);
    } catch (const std::exception& e) {
        qWarning().noquote()
            << QStringLiteral("Gioco: premio non assegnato (%1)").arg(QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> GameController::presentSurprise(RewardOutcome outcome, Round round)
{
    // The sticker is presented only on the screen and round that earned it.
    if (!round.live() || !attached())
        co_return;
    co_await surprise_.showSurprise(outcome, services_.repository(), language_);
}

QString GameController::praiseText(bool afterRetry) const
{
    return praise_ ? praiseFor(language_, *praise_, afterRetry) : QString();
}

QCoro::Task<> GameController::wrongTap(QString id, QCoro::Task<> saying)
{
    QPointer<GameController> self(this);
    setWrongId(id);
    co_await std::move(saying);
    if (self && shown_ && wrongId_ == id)
        setWrongId({});
}

void GameController::setWrongId(const QString& id)
{
    if (id == wrongId_)
        return;
    wrongId_ = id;
    Q_EMIT wrongIdChanged();
}

bool GameController::countSuccess()
{
    return ++successes_ % successesPerStar == 0;
}

} // namespace lunaroo
