/*
 * Writes an accessible description onto an item from C++ through the QML attached property, then
 * tells a listening screen reader about it.
 */
#include "AccessibleText.h"

#include <QAccessible>
#include <QDebug>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

namespace lunaroo {

void AccessibleText::setDescription(QObject* context, QQuickItem* item, const QString& text) const
{
    if (!context || !item)
        return;
    // The attached name "Accessible" resolves only through a context whose file imports it, hence
    // the caller's context rather than the item's own.
    QQmlProperty description(item, QStringLiteral("Accessible.description"), qmlContext(context));
    if (!description.isValid() || !description.write(text)) {
        qWarning().noquote() << QStringLiteral("Accessibilità: descrizione non impostata");
        return;
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(item, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace lunaroo
