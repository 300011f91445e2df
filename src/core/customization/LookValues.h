// What a look's ids draw: the card back colour and symbol, and the page background
// on the card backs and the page frame.
#pragma once

#include "customization/Customization.h"
#include "customization/KidBackground.h"

#include <QColor>

namespace lunaroo {

class LookValues {
public:
    explicit LookValues(Customization look) : look_(std::move(look)) {}

    // Any id outside the table, the default "berry" among them, gives 0xFFEE4F78.
    QColor cardBackColor() const { return cardBackColorOf(look_.cardBackColorId); }
    // Any id outside the table, the default "flower" among them, gives "🌸".
    QString cardBackSymbol() const { return cardBackSymbolOf(look_.cardBackSymbolId); }
    // The background of that name; meadow when none has it.
    KidBackground background() const { return backgroundOf(look_.backgroundId); }

    static QColor cardBackColorOf(const QString& id);
    static QString cardBackSymbolOf(const QString& id);
    static KidBackground backgroundOf(const QString& id);

private:
    Customization look_;
};

} // namespace lunaroo
