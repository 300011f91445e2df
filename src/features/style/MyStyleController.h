// The my-style screen's view model: the preview of the child's look, the six sections of
// cosmetic tiles (which are open at the child's stars, which one is chosen) and choosing one,
// which changes the look of every screen at once. QML draws it (MyStylePage.qml).
#pragma once

#include "features/common/ScreenController.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>

namespace lunaroo {

struct CosmeticItem;

class MyStyleController : public lunaroo::ScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyStyle)
    // The active child's star total.
    Q_PROPERTY(int stars READ stars NOTIFY sectionsChanged)
    // In order: {kind, title, tiles: [{id, asset, starsRequired, available, coloured, colour}]};
    // remade when the content arrives or the stars change, not when the look does.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // By section: the id of the tile the look chooses, or "" when none.
    Q_PROPERTY(QStringList selectedIds READ selectedIds NOTIFY lookChanged)
    // The preview: the avatar's emoji, the card back and the background's name.
    Q_PROPERTY(QString avatar READ avatar NOTIFY lookChanged)
    Q_PROPERTY(QColor cardBackColor READ cardBackColor NOTIFY lookChanged)
    Q_PROPERTY(QString cardBackSymbol READ cardBackSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString cardBackPattern READ cardBackPattern NOTIFY lookChanged)
    Q_PROPERTY(QString background READ background NOTIFY lookChanged)

public:
    explicit MyStyleController(QObject* parent = nullptr) : ScreenController(parent) {}

    int stars() const;
    QVariantList sections() const { return sections_; }
    QStringList selectedIds() const;
    QString avatar() const;
    QColor cardBackColor() const;
    QString cardBackSymbol() const;
    QString cardBackPattern() const;
    QString background() const;

    // Makes the cosmetic of that kind ("avatar", "background", ...) and id part of the look,
    // published at once and then saved; false (and nothing changed) when it is unknown or not
    // open at the child's stars.
    Q_INVOKABLE bool choose(const QString& kind, const QString& id);

Q_SIGNALS:
    void sectionsChanged();
    void lookChanged();

protected:
    void onAttached() override;

private:
    void rebuildSections();
    // The active child's avatar (their profile's), else the look's.
    QString avatarValue() const;
    bool isOwnAvatar(const CosmeticItem& item) const;

    QVariantList sections_;
};

} // namespace lunaroo
