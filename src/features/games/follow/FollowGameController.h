// The follow-me screen's controller: buttons with their notes, sequences the game makes (or a
// grown-up records) played back with lights, the child's taps checked step by step, a star per
// completed sequence and the "follow_5" badge. QML draws it (FollowGamePage.qml); FollowRound
// holds the rules.
#pragma once

#include "features/games/common/GameController.h"
#include "games/FollowGame.h"

#include <QVariantList>

namespace lunaroo {

class Registry;

class FollowGameController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(FollowGame)
    Q_PROPERTY(bool showWords READ showWords NOTIFY configChanged)
    // The grown-up chooses the sequences.
    Q_PROPERTY(bool adultMode READ adultMode NOTIFY configChanged)
    // The buttons as item faces with their `colour`.
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(int lit READ lit NOTIFY litChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged)
    // Replaces the phase's banner text when set.
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(int steps READ steps NOTIFY stateChanged)
    Q_PROPERTY(bool canWatchAgain READ canWatchAgain NOTIFY stateChanged)
    // The active child's name and the first session adult's, or the words for them.

public:
    enum Phase { Ready, Showing, Waiting, Recording };
    Q_ENUM(Phase)

    static constexpr int sequenceForBadge = 5;

    explicit FollowGameController(QObject* parent = nullptr);
    // Without QML: the registry and the interface language given.
    FollowGameController(Registry& registry, QString language, QObject* parent = nullptr);

    bool showWords() const { return gameConfig().showWords; }
    bool adultMode() const { return gameConfig().followMode == FollowMode::adult; }
    QVariantList buttons() const { return buttons_; }
    int lit() const { return lit_; }
    Phase phase() const { return static_cast<Phase>(round_.phase()); }
    QString message() const { return message_; }
    int steps() const { return static_cast<int>(round_.sequence().size()); }
    bool canWatchAgain() const;
    int optionCount() const override { return round_.buttons(); }
    const FollowRound& round() const { return round_; }

    // "Watch again" (only when it is enabled).
    Q_INVOKABLE void watchAgain();
    // The space bar: the sequence again from its first step, whenever there is one.
    Q_INVOKABLE void replay();
    // "Next": a sequence one step longer (the game chooses, between sequences).
    Q_INVOKABLE void next();
    // The grown-up's button: a new recording, or the hand-over of the one recorded.
    Q_INVOKABLE void adultAction();

Q_SIGNALS:
    void buttonsChanged();
    void litChanged();
    void stateChanged();

protected:
    void startGame() override;
    void chooseOption(int index) override;

private:
    QCoro::Task<> playSequence();
    QCoro::Task<> completed();
    QCoro::Task<> retry();
    void play();
    void sound(int button);
    void setLit(int button);
    void setMessage(const QString& message);

    FollowRound round_;
    QVariantList buttons_;
    int lit_ = -1;
    QString message_;
};

} // namespace lunaroo
