// Accessible texts set on items that QML cannot reach with the attached `Accessible`, such as
// the item a dialog is drawn in (the one a screen reader meets as the dialog).
#pragma once

#include <QObject>
#include <QQmlEngine>

class QQuickItem;

namespace lunaroo {

class AccessibleText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AccessibleText(QObject* parent = nullptr) : QObject(parent) {}

    // Sets `item`'s accessible description, read with the imports of `context`'s file.
    Q_INVOKABLE void setDescription(QObject* context, QQuickItem* item, const QString& text) const;
};

} // namespace lunaroo
