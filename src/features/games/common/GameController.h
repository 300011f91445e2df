// The base of every game screen's controller: the config it plays, whether its screen is shown,
// rounds that end when a newer one starts or the screen goes, and the steps every game shares
// (say an item, praise, reward, a wrong tap, every fifth success). It gets a narrow bundle of
// services (GameServices), found through its QML engine or given by a test.
#pragma once

#include "features/Catalog.h"
#include "features/games/common/GameServices.h"
#include "features/games/common/SurprisePresenter.h"
#include "games/GameConfig.h"
#include "rewards/GamePraise.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariant>
#include <chrono>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class GameController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("The base of the game controllers")
    // The GameConfig to play (the route's extra); games without a setup screen ignore it.
    Q_PROPERTY(QVariant config READ config WRITE setConfig NOTIFY configChanged)
    // Written by the page: its screen is the one on top. Going away stops what the game said.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // A stop of the adventure: it closes itself after its reward, back to the path.
    Q_PROPERTY(bool endsAfterReward READ endsAfterReward NOTIFY configChanged)
    // How many options the digit keys can choose (0: none).
    Q_PROPERTY(int optionCount READ optionCount NOTIFY optionsChanged)
    // The id of the option marked wrong (it shakes while marked); empty when none.
    Q_PROPERTY(QString wrongId READ wrongId NOTIFY wrongIdChanged)
    Q_PROPERTY(lunaroo::SurprisePresenter* surprise READ surprise CONSTANT)
    // The names games put in their texts: the active child's, the first session grown-up's.
    Q_PROPERTY(QString childName READ childName NOTIFY namesChanged)
    Q_PROPERTY(QString adultName READ adultName NOTIFY namesChanged)
    // A grown-up of the family plays along, so adultName is a name, not "Grown-up".
    Q_PROPERTY(bool adultNamed READ adultNamed NOTIFY namesChanged)

public:
    // A round as a sequence sees it: live while the controller exists, its screen is shown and
    // no newer round has started. Copy it into a coroutine and check it after every await.
    class Round {
    public:
        Round() = default;
        bool live() const;
        // Waits, then tells whether the round is still live.
        QCoro::Task<bool> sleep(std::chrono::milliseconds duration) const;

    private:
        friend class GameController;
        Round(GameController* owner, quint64 number) : owner_(owner), number_(number) {}
        QPointer<GameController> owner_;
        quint64 number_ = 0;
    };

    static constexpr int successesPerStar = 5;
    // How long an adventure stop shows its reward before it closes.
    static constexpr int stopCloseDelayMs = 3000;

    // The game's row of the catalog gives its praise (toys without one never praise).
    explicit GameController(const catalog::Activity& activity, QObject* parent = nullptr);
    ~GameController() override;

    // Without QML: the services and the interface language given.
    void attach(GameServices services, QString language);
    bool attached() const { return services_.alive(); }

    void classBegin() override {}
    void componentComplete() override;

    QVariant config() const { return QVariant::fromValue(config_); }
    void setConfig(const QVariant& config);
    void setGameConfig(const GameConfig& config);
    const GameConfig& gameConfig() const { return config_; }
    bool endsAfterReward() const { return config_.endsAfterReward; }
    bool shown() const { return shown_; }
    void setShown(bool shown);
    virtual int optionCount() const { return 0; }
    QString wrongId() const { return wrongId_; }
    SurprisePresenter* surprise() { return &surprise_; }
    const QString& language() const { return language_; }
    // The active child's name, or "Child".
    QString childName() const;
    // The first session grown-up's name, or "Grown-up".
    QString adultName() const;
    bool adultNamed() const;
    // Tests play the sequences faster: every wait of a round is multiplied by this (1 in play).
    void setPace(double factor) { pace_ = factor; }
    // Tests wait on their own clock: every wait of a round goes through this (after the pace).
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    void setSleeper(Sleeper sleeper) { sleeper_ = std::move(sleeper); }

    // The first round, once the screen is drawn (the page calls it after its first frame).
    Q_INVOKABLE void start();
    // The option at `index` (0 first), by tap or digit key; an index beyond the options does
    // nothing.
    Q_INVOKABLE void choose(int index);

Q_SIGNALS:
    void configChanged();
    // The game is done as an adventure's stop: its screen closes.
    void closeRequested();
    void shownChanged();
    void optionsChanged();
    void wrongIdChanged();
    void namesChanged();
    // Fire the celebration burst (never sent with reduced motion).
    void celebrate();

protected:
    // Called once the services are there (from QML or a test).
    virtual void onAttached() {}
    // The game's first round.
    virtual void startGame() = 0;
    // An option within range was chosen.
    virtual void chooseOption(int /*index*/) {}

    const GameServices& services() const { return services_; }
    // Starts a round; every older round stops being live.
    Round newRound();
    Round currentRound() { return Round(this, round_); }
    int draw(int bound) const;

    // Records an exposure of the item's word, then says it as the words mode asks.
    QCoro::Task<> sayItem(Item item);
    // The same without waiting for it.
    void startSayingItem(const Item& item);
    // Says the item's word in the target language (its recorded voice first), nothing recorded.
    QCoro::Task<> sayInTarget(Item item);
    // Says the game's praise sentence (the retry sentence after a retry).
    void praise(bool afterRetry = false);
    // The same, awaited.
    QCoro::Task<> sayPraise(bool afterRetry = false);
    // A fixed sentence in the interface language ("it": the Italian one).
    QString phrase(const char* english, const char* italian) const;
    // Plays the success jingle without waiting for it.
    void jingle();
    // The celebration (unless reduced motion), the stars granted, and the sticker surprise
    // while `round` is live.
    QCoro::Task<> reward(int stars, Round round);
    // The two halves of a reward for games that do something in between: the stars (nothing
    // when they could not be granted), then the surprise while `round` is live.
    QCoro::Task<std::optional<RewardOutcome>> grantStars(int stars);
    // What a success earned, granted after its screen is gone (the child left during the
    // praise): the rewards outlive the screen. Failures are logged.
    static QCoro::Task<> grantLeft(std::shared_ptr<GameRewards> rewards, int stars,
                                   QString badgeId = {});
    QCoro::Task<> presentSurprise(RewardOutcome outcome, Round round);
    // After a reward (its stars and surprise): an adventure's stop asks its screen to close,
    // a moment later, while `round` is live.
    QCoro::Task<> endStopAfterReward(Round round);
    // The game's praise sentence in the interface language.
    QString praiseText(bool afterRetry = false) const;
    // Marks the option (it shakes), awaits `saying` (the word of what was tapped), then clears
    // the mark if the screen is still shown.
    QCoro::Task<> wrongTap(QString id, QCoro::Task<> saying);
    void setWrongId(const QString& id);
    // Counts a success; true on every fifth, which earns a star.
    bool countSuccess();

    // Speech goes through here, so that leaving stops it.
    SpeechService& speech();
    // Speech that goes another way (the language session) says so first, for the same reason.
    void noteSpeech() { spoke_ = true; }

private:
    void stopSpeaking();

    std::optional<GamePraise> praise_;
    GameServices services_;
    QString language_ = QStringLiteral("en");
    GameConfig config_;
    bool shown_ = true;
    double pace_ = 1.0;
    Sleeper sleeper_;
    quint64 round_ = 0;
    int successes_ = 0;
    bool spoke_ = false;
    QString wrongId_;
    SurprisePresenter surprise_;
};

} // namespace lunaroo
