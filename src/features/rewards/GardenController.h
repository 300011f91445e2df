// The garden's controller: the child's counters, the decorations the stars have unlocked, a
// plant per word learned well (built-in words only; a tap says it), at night in the evening.
#pragma once

#include "RewardScreenController.h"

#include <QVariantList>

namespace lunaroo {

class GardenController : public lunaroo::RewardScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(Garden)
    Q_PROPERTY(bool night READ night NOTIFY changed)
    Q_PROPERTY(int stars READ stars NOTIFY changed)
    Q_PROPERTY(int seeds READ seeds NOTIFY changed)
    Q_PROPERTY(int stickers READ stickers NOTIFY changed)
    // In order: {emoji, label, stars, unlocked}.
    Q_PROPERTY(QVariantList decorations READ decorations NOTIFY changed)
    // In planting order: {id, emoji, word, accessibleName}.
    Q_PROPERTY(QVariantList plants READ plants NOTIFY changed)
    // Nothing planted yet (a garden of only custom words is not empty: it shows no plant).
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    explicit GardenController(QObject* parent = nullptr) : RewardScreenController(parent) {}

    bool night() const { return night_; }
    int stars() const { return stars_; }
    int seeds() const { return seeds_; }
    int stickers() const { return stickers_; }
    QVariantList decorations() const { return decorations_; }
    QVariantList plants() const { return plants_; }
    bool empty() const { return empty_; }

    // A tap on the plant at `index` says its word.
    Q_INVOKABLE void say(int index);

Q_SIGNALS:
    void changed();

protected:
    void rebuild() override;

private:
    bool night_ = false;
    int stars_ = 0;
    int seeds_ = 0;
    int stickers_ = 0;
    QVariantList decorations_;
    QList<Item> items_;
    QVariantList plants_;
    bool empty_ = true;
};

} // namespace lunaroo
