// The animal sounds screen's controller: a tile per animal of the content whose picture exists;
// touching one (or its digit key) plays its note and says its verse and cry in the languages the
// words mode asks for. A newer touch takes over from one still being told.
#pragma once

#include "content/ContentRecords.h"
#include "features/games/common/GameController.h"

#include <QVariantList>

namespace lunaroo {

class Registry;

class AnimalSoundsController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimalSounds)
    // The animals with a picture, in content order:
    // {key (the id), position, emoji, label (Italian word), color, activeLine (Italian cry),
    // keyLabel}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    // The animal being told; empty when none.
    Q_PROPERTY(QString tellingId READ tellingId NOTIFY tellingChanged)

public:
    explicit AnimalSoundsController(QObject* parent = nullptr);
    AnimalSoundsController(Registry& registry, QString language, QObject* parent = nullptr);

    QVariantList tiles() const { return tiles_; }
    QString tellingId() const { return tellingId_; }
    int optionCount() const override { return int(animals_.size()); }

    // Tells the animal at `position` in the content's list (every one, with a picture or not).
    Q_INVOKABLE void tell(int position);
    // The sequence itself, for tests to await.
    QCoro::Task<> telling(int position);

Q_SIGNALS:
    void tilesChanged();
    void tellingChanged();

protected:
    void onAttached() override;
    void startGame() override {}
    void chooseOption(int index) override { tell(index); }

private:
    void loadAnimals();
    void setTellingId(const QString& id);

    QList<AnimalSound> animals_;
    QVariantList tiles_;
    QString tellingId_;
};

} // namespace lunaroo
