/*
 * Announces each new non-empty text as a name change on the target item; textChanged goes out
 * first, so directly connected handlers run before the accessibility event.
 */
#include "LiveRegion.h"

#include <QAccessible>

namespace lunaroo {

void LiveRegion::setTarget(QQuickItem* target)
{
    if (target == target_)
        return;
    target_ = target;
    Q_EMIT targetChanged();
}

void LiveRegion::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    Q_EMIT textChanged();
    if (target_ && !text_.isEmpty()) {
        QAccessibleEvent event(target_.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace lunaroo
