/*
 * Turns content items into plain maps that QML can read; a missing image or Italian word becomes
 * an empty string, so the four keys are always present.
 */
#include "ItemFaces.h"

namespace lunaroo {

QVariantMap itemFace(const Item& item)
{
    return {{QStringLiteral("id"), item.id},
            {QStringLiteral("emoji"), item.emoji},
            {QStringLiteral("image"), item.image.value_or(QString())},
            {QStringLiteral("word"), item.wordFor(QStringLiteral("it")).value_or(QString())}};
}

QVariantList itemFaces(const QList<Item>& items)
{
    QVariantList faces;
    faces.reserve(items.size());
    for (const Item& item : items)
        faces.append(itemFace(item));
    return faces;
}

} // namespace lunaroo
