// The toolkit's own file dialog, where the desktop offers none: drawn inside the window at a
// fixed 600 x 400 that cuts its filter and names. Grown to most of the window after each open,
// for the photo picker and the family's copies alike.
#pragma once

#include <QObject>
#include <QQmlEngine>

class QQuickItem;
class QQuickWindow;

namespace lunaroo {

class FileDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileDialogs(QObject* parent = nullptr) : QObject(parent) {}

    // Grows every toolkit file dialog open in the window of `item`; desktop dialogs, which are
    // windows of their own, are left as they are.
    Q_INVOKABLE void growFallback(QQuickItem* item) const;
    static void growFallback(QQuickWindow* window);
};

} // namespace lunaroo
