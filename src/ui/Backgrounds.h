// The page backgrounds as the views draw them: the colours of the look's table, plus the style
// of the decorations drifting over each.
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

namespace lunaroo {

enum class DecorationStyle { butterflies, bubbles, stars, petals, snow };

// The position of the id in the backgrounds' fixed order (it seeds each one's decorations); an
// unknown id is "meadow" (0).
int kidBackgroundIndex(const QString& id);
DecorationStyle decorationFor(const QString& backgroundId);

// QML's access to the same table.
class Backgrounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QVariantList gradient(const QString& id) const;
    Q_INVOKABLE QColor titleColor(const QString& id) const;
    Q_INVOKABLE QStringList ids() const;
};

} // namespace lunaroo
