// An item as the game views draw it: {id, emoji, image, word}, the word in Italian (the
// grown-up reads it; the child hears the target language).
#pragma once

#include "content/ContentRecords.h"

#include <QVariantList>
#include <QVariantMap>

namespace lunaroo {

QVariantMap itemFace(const Item& item);
QVariantList itemFaces(const QList<Item>& items);

} // namespace lunaroo
