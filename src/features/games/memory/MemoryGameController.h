// The memory game screen's controller: deals from the theme, turns cards on taps, speaks and
// records every turned card, keeps turns and scores, and at the end grants the stars and
// presents the sticker surprise. QML draws it (MemoryGamePage.qml).
#pragma once

#include "features/games/common/GameController.h"
#include "features/games/memory/MemoryCardModel.h"
#include "games/GameConfig.h"
#include "games/MemoryGame.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QVariant>
#include <QVariantList>

namespace lunaroo {

class Registry;

class MemoryGameController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(MemoryGame)
    Q_PROPERTY(bool showWords READ showWords NOTIFY configChanged)
    Q_PROPERTY(lunaroo::MemoryCardModel* cards READ cards CONSTANT)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY stateChanged)
    Q_PROPERTY(Banner banner READ banner NOTIFY stateChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
    // With two or more players: [{name, avatar, score}], otherwise empty.
    Q_PROPERTY(QVariantList players READ players NOTIFY stateChanged)
    Q_PROPERTY(int currentPlayer READ currentPlayer NOTIFY stateChanged)
    Q_PROPERTY(QString currentPlayerName READ currentPlayerName NOTIFY stateChanged)
    // Stars of the finished game.
    Q_PROPERTY(int stars READ stars NOTIFY stateChanged)
    // The space for the cards; the grid follows it.
    Q_PROPERTY(QSizeF area READ area WRITE setArea NOTIFY gridChanged)
    Q_PROPERTY(int columns READ columns NOTIFY gridChanged)
    Q_PROPERTY(int rows READ rows NOTIFY gridChanged)
    Q_PROPERTY(qreal side READ side NOTIFY gridChanged)
    Q_PROPERTY(qreal cardMargin READ cardMargin NOTIFY gridChanged)
    // Where each card sits in the grid's box, in table order (rows centred).
    Q_PROPERTY(QVariantList cellOrigins READ cellOrigins NOTIFY gridChanged)
    // The child's card back.
    Q_PROPERTY(QColor cardBackColor READ cardBackColor NOTIFY lookChanged)
    Q_PROPERTY(QString cardBackSymbol READ cardBackSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString cardBackPattern READ cardBackPattern NOTIFY lookChanged)

public:
    enum Banner { NoBanner, PairBanner, TurnBackBanner };
    Q_ENUM(Banner)

    explicit MemoryGameController(QObject* parent = nullptr);
    // Without QML: the registry and the interface language given.
    MemoryGameController(Registry& registry, QString language, QObject* parent = nullptr);
    ~MemoryGameController() override;

    bool showWords() const { return gameConfig().showWords; }
    MemoryCardModel* cards() { return &model_; }
    int cardCount() const { return static_cast<int>(round_.cards().size()); }
    Banner banner() const;
    bool waiting() const { return round_.waiting(); }
    bool finished() const { return round_.finished(); }
    QVariantList players() const;
    int currentPlayer() const { return round_.currentPlayer(); }
    QString currentPlayerName() const;
    int stars() const { return finished() ? memoryStars(cardCount()) : 0; }
    QSizeF area() const { return area_; }
    void setArea(QSizeF area);
    int columns() const { return grid_.columns; }
    int rows() const { return grid_.rows; }
    qreal side() const { return grid_.side; }
    qreal cardMargin() const { return MemoryGridLayout::cardMargin(grid_.side); }
    QVariantList cellOrigins() const;
    QColor cardBackColor() const;
    QString cardBackSymbol() const;
    QString cardBackPattern() const;

    const MemoryRound& round() const { return round_; }
    // The players of this deal (none when playing together).
    const QList<Profile>& playerProfiles() const { return players_; }

    // A new game: new random items, scores reset.
    Q_INVOKABLE void deal();
    // A tap on card `index`.
    Q_INVOKABLE void tap(int index);
    // A tap on the game area beside the cards: turns waiting cards back.
    Q_INVOKABLE void tapArea();

Q_SIGNALS:
    void stateChanged();
    void gridChanged();
    void lookChanged();

protected:
    void onAttached() override;
    void startGame() override { deal(); }

private:
    void afterChange();
    QCoro::Task<> finish(Round deal);

    Round deal_;
    MemoryRound round_;
    QList<Profile> players_;
    MemoryCardModel model_;
    QSizeF area_;
    MemoryGrid grid_;
};

} // namespace lunaroo
