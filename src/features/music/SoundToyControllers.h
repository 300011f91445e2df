// The controllers of the two instrument toys: the xylophone's eight bars and the four drum
// pads, played by touch or by the lower letter row of the computer keyboard.
#pragma once

#include "features/games/common/GameController.h"

#include <QVariantList>

namespace lunaroo {

class Registry;

class XylophoneController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(Xylophone)
    // Top to bottom: {midi, name, colour, keyLabel, widthShare}.
    Q_PROPERTY(QVariantList bars READ bars CONSTANT)

public:
    explicit XylophoneController(QObject* parent = nullptr);
    XylophoneController(Registry& registry, QObject* parent = nullptr);

    QVariantList bars() const;
    int optionCount() const override;

    // The bar under a point `y` down a column of bars `height` tall (never none).
    Q_INVOKABLE int barAt(double y, double height) const;
    Q_INVOKABLE void playBar(int index);

protected:
    // Makes the eight notes ready.
    void startGame() override;
    void chooseOption(int index) override { playBar(index); }
};

class DrumsController : public lunaroo::GameController {
    Q_OBJECT
    QML_NAMED_ELEMENT(Drums)
    // In order, as menu tiles: {key (the position), emoji, label, color, keyLabel}.
    Q_PROPERTY(QVariantList pads READ pads NOTIFY optionsChanged)

public:
    explicit DrumsController(QObject* parent = nullptr);
    DrumsController(Registry& registry, QString language, QObject* parent = nullptr);

    QVariantList pads() const;
    int optionCount() const override;

    Q_INVOKABLE void hit(int index);

protected:
    // The labels follow the interface language, known from here on.
    void onAttached() override { Q_EMIT optionsChanged(); }
    // Drum hits are made on the first hit, not before.
    void startGame() override {}
    void chooseOption(int index) override { hit(index); }
};

} // namespace lunaroo
