// The landscape behind the where-is scene: sky, sun or moon by the local hour, hills, ground
// and grass, in the colours of its kind. Painted when its size or kind changes, never per
// frame (the sun or moon follows the clock as of that paint).
#pragma once

#include "games/WhereIsGame.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QTime>
#include <functional>

namespace lunaroo {

class SceneBackground : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A SceneKind: 0 meadow, 1 sea, 2 sky, 3 home.
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY kindChanged)

public:
    explicit SceneBackground(QQuickItem* parent = nullptr);

    int kind() const { return static_cast<int>(kind_); }
    void setKind(int kind);
    // For tests: the local time of the next paints (default: the wall clock).
    void setClock(std::function<QTime()> clock) { clock_ = std::move(clock); }

    void paint(QPainter* painter) override;

    // Pale from 20:00 to 05:59, yellow otherwise.
    static QColor celestialColour(QTime time);
    static void paintScene(QPainter& painter, QSizeF size, SceneKind kind, QTime time);

Q_SIGNALS:
    void kindChanged();

private:
    SceneKind kind_ = SceneKind::meadow;
    std::function<QTime()> clock_;
};

} // namespace lunaroo
