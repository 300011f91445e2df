// The basket screen's controller: endless rounds, each naming a property in the target language;
// the child puts every picture on the tray that has it into the basket (tap, digit key or drag).
// Right puts are spoken and recorded as the word heard (the basket asks about a property, not the
// word); wrong puts shake and are spoken; a full basket earns a star. QML draws it
// (BasketGamePage.qml); the rules are in BasketGame.
#pragma once

#include "features/games/common/GameController.h"

#include <QSet>
#include <QVariantList>

namespace lunaroo {

class Registry;

class BasketGameController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(BasketGame)
    Q_PROPERTY(bool showWords READ showWords NOTIFY configChanged)
    // Outside the youngest band the pictures can also be dragged onto the basket.
    Q_PROPERTY(bool draggable READ draggable NOTIFY configChanged)
    Q_PROPERTY(bool youngest READ youngest NOTIFY configChanged)
    // The theme has no property to sort by.
    Q_PROPERTY(bool noCriteria READ noCriteria NOTIFY stateChanged)
    Q_PROPERTY(bool hasCriterion READ hasCriterion NOTIFY stateChanged)
    Q_PROPERTY(QString criterionIcon READ criterionIcon NOTIFY stateChanged)
    // The property in the target language; empty when it has no label there.
    Q_PROPERTY(QString criterionLabel READ criterionLabel NOTIFY stateChanged)
    // The pictures still on the tray and those in the basket, as item faces with `targetWord`.
    Q_PROPERTY(QVariantList tray READ tray NOTIFY trayChanged)
    Q_PROPERTY(QVariantList basket READ basket NOTIFY trayChanged)
    // Something is in the basket and nothing on the tray belongs there.
    Q_PROPERTY(bool full READ full NOTIFY trayChanged)

public:
    explicit BasketGameController(QObject* parent = nullptr);
    // Without QML: the registry and the interface language given.
    BasketGameController(Registry& registry, QString language, QObject* parent = nullptr);

    bool showWords() const { return gameConfig().showWords; }
    bool draggable() const { return gameConfig().ageBand != AgeBand::a23; }
    bool youngest() const { return gameConfig().ageBand == AgeBand::a23; }
    bool noCriteria() const { return noCriteria_; }
    bool hasCriterion() const { return criterion_.has_value(); }
    QString criterionIcon() const { return criterion_ ? criterion_->icon : QString(); }
    QString criterionLabel() const;
    QVariantList tray() const { return trayFaces_; }
    QVariantList basket() const { return basketFaces_; }
    bool full() const;
    int optionCount() const override { return static_cast<int>(tray_.size()); }

    const QList<Item>& trayItems() const { return tray_; }
    const QList<Item>& basketItems() const { return basket_; }
    QString criterionId() const { return criterion_ ? criterion_->id : QString(); }
    int rounds() const { return rounds_; }

    // A tap on the banner and the space bar: the prompt said again.
    Q_INVOKABLE void sayPrompt();

Q_SIGNALS:
    void stateChanged();
    // A picture moved, or a new tray was dealt.
    void trayChanged();

protected:
    void startGame() override;
    // The picture at that tray position is put into the basket (tap, drop or digit key).
    void chooseOption(int index) override;

private:
    QVariantList facesOf(const QList<Item>& items) const;
    // The faces QML reads, made once per change.
    void publishTray();
    QCoro::Task<> playRound();
    QCoro::Task<> speakPrompt();
    QCoro::Task<> putRight(Round round, Item item, bool last);
    QCoro::Task<> finishRound(Round round);

    std::optional<ItemTag> criterion_;
    QList<Item> tray_;
    QList<Item> basket_;
    QVariantList trayFaces_;
    QVariantList basketFaces_;
    QSet<QString> wrongIds_;
    bool noCriteria_ = false;
    int rounds_ = 0;
};

} // namespace lunaroo
