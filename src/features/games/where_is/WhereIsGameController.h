// The where-is screen's controller: endless rounds of a scene of pictures over a landscape, a
// target chosen by spaced repetition and asked in the target language, finds recorded as
// answers (correct at the first try), the hint from the second wrong tap, and a star every
// fifth find. QML draws it (WhereIsGamePage.qml); the rules are in WhereIsGame.
#pragma once

#include "features/games/common/GameController.h"
#include "games/WhereIsGame.h"

#include <QSizeF>
#include <QVariantList>

namespace lunaroo {

class Registry;

class WhereIsGameController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(WhereIsGame)
    Q_PROPERTY(bool showWords READ showWords NOTIFY configChanged)
    // The adventure's review of due words.
    Q_PROPERTY(bool reviewing READ reviewing NOTIFY configChanged)
    // The landscape: a SceneKind.
    Q_PROPERTY(int sceneKind READ sceneKind NOTIFY configChanged)
    // The theme has fewer target-language words than the scene needs.
    Q_PROPERTY(bool notEnough READ notEnough NOTIFY stateChanged)
    // The pictures as item faces, with `targetWord` (the target-language word).
    Q_PROPERTY(QVariantList scene READ scene NOTIFY stateChanged)
    Q_PROPERTY(QString targetId READ targetId NOTIFY stateChanged)
    // The question in the target language, or empty when there is none.
    Q_PROPERTY(QString question READ question NOTIFY stateChanged)
    // The target's word for the grown-up's line, in the interface language (else Italian);
    // empty when it has none.
    Q_PROPERTY(QString grownUpWord READ grownUpWord NOTIFY stateChanged)
    Q_PROPERTY(bool hint READ hint NOTIFY stateChanged)
    Q_PROPERTY(QString foundId READ foundId NOTIFY stateChanged)
    // The play area; the layout follows it.
    Q_PROPERTY(QSizeF area READ area WRITE setArea NOTIFY layoutChanged)
    Q_PROPERTY(double side READ side NOTIFY layoutChanged)
    // The top-left corner of each picture, in scene order.
    Q_PROPERTY(QVariantList positions READ positions NOTIFY layoutChanged)

public:
    explicit WhereIsGameController(QObject* parent = nullptr);
    // Without QML: the registry and the interface language given.
    WhereIsGameController(Registry& registry, QString language, QObject* parent = nullptr);

    bool showWords() const { return gameConfig().showWords; }
    bool reviewing() const { return !gameConfig().reviewItemIds.isEmpty(); }
    int sceneKind() const { return static_cast<int>(sceneForTheme(gameConfig().themeId)); }
    bool notEnough() const { return notEnough_; }
    QVariantList scene() const { return sceneFaces_; }
    QString targetId() const { return target_ ? target_->id : QString(); }
    QString question() const { return question_.value_or(QString()); }
    QString grownUpWord() const;
    bool hint() const { return hint_; }
    QString foundId() const { return foundId_; }
    QSizeF area() const { return area_; }
    void setArea(QSizeF area);
    double side() const { return layout_.side; }
    QVariantList positions() const;
    int optionCount() const override { return static_cast<int>(sceneItems_.size()); }

    const QList<Item>& sceneItems() const { return sceneItems_; }
    int solved() const { return solved_; }
    int wrongTaps() const { return wrongTaps_; }

    // "Listen again" and the space bar: the target said again.
    Q_INVOKABLE void listenAgain();

Q_SIGNALS:
    void stateChanged();
    void layoutChanged();

protected:
    void startGame() override;
    void chooseOption(int index) override;

private:
    QCoro::Task<> playRound();
    // The next review word that its theme can show, with that theme's words and the scene's
    // size; none when every review word is done.
    std::optional<Item> nextReviewTarget(QList<Item>& items, int& size);
    QCoro::Task<> sayTarget();
    QCoro::Task<> found(Round round, Item target, int wrongTaps);
    void relayout();

    std::optional<Item> target_;
    QString previousId_;
    QList<Item> sceneItems_;
    QVariantList sceneFaces_;
    std::optional<QString> question_;
    // The question as the voice reads it (the word's spoken form).
    std::optional<QString> spokenQuestion_;
    int wrongTaps_ = 0;
    bool hint_ = false;
    bool notEnough_ = false;
    QString foundId_;
    int solved_ = 0;
    // The review word being asked (a review stop of the adventure).
    qsizetype reviewIndex_ = 0;
    quint64 layoutSeed_ = 0;
    QSizeF area_;
    SceneLayout layout_;
};

} // namespace lunaroo
