// The what's-missing screen's controller: endless rounds of naming the table's objects, the
// curtain, one object taken away and three options; every fifth find earns a star. QML draws
// it (MissingGamePage.qml); MissingRound holds the rules.
#pragma once

#include "features/games/common/GameController.h"
#include "games/MissingGame.h"

#include <QVariantList>

namespace lunaroo {

class Registry;

class MissingGameController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(MissingGame)
    Q_PROPERTY(bool showWords READ showWords NOTIFY configChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged)
    // The objects on the table and, while guessing, the options, as item faces.
    Q_PROPERTY(QVariantList table READ table NOTIFY stateChanged)
    Q_PROPERTY(QVariantList options READ options NOTIFY stateChanged)
    // The table object being named, or -1.
    Q_PROPERTY(int highlighted READ highlighted NOTIFY stateChanged)
    // The table slot of the object taken away, or -1 before it is chosen.
    Q_PROPERTY(int missingIndex READ missingIndex NOTIFY stateChanged)
    // The missing object was found this round: it is back in its slot until the next round.
    Q_PROPERTY(bool found READ isFound NOTIFY stateChanged)
    // The theme gave no objects: nothing to play.
    Q_PROPERTY(bool noWords READ noWords NOTIFY stateChanged)

public:
    enum Phase { Listing, Closing, Hidden, Opening, Guessing };
    Q_ENUM(Phase)

    explicit MissingGameController(QObject* parent = nullptr);
    // Without QML: the registry and the interface language given.
    MissingGameController(Registry& registry, QString language, QObject* parent = nullptr);

    bool showWords() const { return gameConfig().showWords; }
    Phase phase() const { return static_cast<Phase>(round_.phase()); }
    QVariantList table() const;
    QVariantList options() const;
    int highlighted() const { return highlighted_; }
    int missingIndex() const { return round_.missing(); }
    bool noWords() const { return noWords_; }
    bool isFound() const { return round_.solved(); }
    int optionCount() const override;

    const MissingRound& round() const { return round_; }
    int solved() const { return solved_; }

Q_SIGNALS:
    void stateChanged();

protected:
    void startGame() override;
    void chooseOption(int index) override;

private:
    QCoro::Task<> playRound();
    QCoro::Task<> found(Round round, bool afterRetry);
    void changed();

    MissingRound round_;
    int highlighted_ = -1;
    bool noWords_ = false;
    int solved_ = 0;
};

} // namespace lunaroo
