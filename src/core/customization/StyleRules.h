// The rules of the my-style screen: its six sections in order, which field of the look each one
// shows and sets, which cosmetics a child may choose, which one is chosen, and what choosing
// one stores.
#pragma once

#include "content/ContentRecords.h"
#include "customization/Customization.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace lunaroo::style {

// The sections, top to bottom.
inline constexpr CosmeticKind sectionKinds[] = {
    CosmeticKind::avatar,          CosmeticKind::cardBackColor, CosmeticKind::cardBackSymbol,
    CosmeticKind::cardBackPattern, CosmeticKind::background,    CosmeticKind::cursor,
};

// The kind's value name ("avatar", "cardBackColor", ...), or nothing for another text.
QString kindName(CosmeticKind kind);
std::optional<CosmeticKind> kindFromName(const QString& name);

// The field of the look that the section shows and sets.
QString valueOf(const Customization& look, CosmeticKind kind);

// Stars are never spent: the child's total only has to reach the item's requirement.
bool isAvailable(const CosmeticItem& item, int stars);

// The look names the item by its id or by its asset (avatars are stored as their emoji, but an
// id names them too).
bool isSelected(const CosmeticItem& item, const QString& value);
// The first item of the list that the value names, or -1.
qsizetype selectedIndex(const QList<CosmeticItem>& items, const QString& value);

// A copy of the look with the kind's field set to what the item stores: the emoji for an
// avatar, the id for everything else.
Customization choose(const Customization& look, CosmeticKind kind, const CosmeticItem& item);

// The fill of a card back colour tile, for the six colours of the card backs; nothing for any
// other kind or id (that tile shows its asset on cream).
std::optional<QColor> tileColour(CosmeticKind kind, const QString& id);

// The emoji the look's avatar draws: the asset of the avatar it names by id, else the value.
QString avatarEmoji(const Customization& look, const QList<CosmeticItem>& avatars);

} // namespace lunaroo::style
