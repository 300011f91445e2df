/*
 * Finds the toolkit's file dialogs among a window's child objects by class name, then sizes and
 * centres each through its properties.
 */
#include "FileDialogs.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace lunaroo {

void FileDialogs::growFallback(QQuickItem* item) const
{
    if (item && item->window())
        growFallback(item->window());
}

void FileDialogs::growFallback(QQuickWindow* window)
{
    if (!window)
        return;
    const auto popups = window->findChildren<QObject*>();
    for (QObject* popup : popups) {
        if (!popup->inherits("QQuickFileDialogImpl"))
            continue;
        // 85 % of the window but at least 600, and below never more than the window itself: 1000
        // wide gives 850, 500 wide gives 600 and is then cut to 500.
        const qreal width = std::max<qreal>(600, window->width() * 0.85);
        const qreal height = std::max<qreal>(400, window->height() * 0.85);
        popup->setProperty("width", std::min<qreal>(width, window->width()));
        popup->setProperty("height", std::min<qreal>(height, window->height()));
        popup->setProperty("x", (window->width() - popup->property("width").toReal()) / 2);
        popup->setProperty("y", (window->height() - popup->property("height").toReal()) / 2);
    }
}

} // namespace lunaroo
