// The page backgrounds a child can choose: gradient colours, title colour and decoration style.
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <array>

namespace lunaroo {

enum class DecorationStyle { butterflies, bubbles, stars, petals, snow };

struct KidBackgroundLook {
    const char* id;
    std::array<QRgb, 3> gradient; // top to bottom
    QRgb title;
};

// The ten backgrounds in their fixed order (the order seeds each one's decorations).
const std::array<KidBackgroundLook, 10>& kidBackgrounds();
// The position of the id in that order; an unknown id is "meadow" (0).
int kidBackgroundIndex(const QString& id);
const KidBackgroundLook& kidBackgroundLook(const QString& id);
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
