// Pieces of coloured paper blasted from the top centre while the controller plays: a blast
// force that drag slows, gravity, and a flutter that sways and turns each piece as it falls.
// Painted only while pieces are alive; the frame clock stops with the last one.
#pragma once

#include "BurstController.h"
#include "FrameClock.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <functional>

namespace lunaroo {

struct PaperPiece {
    QPointF position; // pixels
    QPointF velocity; // pixels per frame of 1/60 s
    QSizeF size;
    int colour = 0;
    double spin = 0;      // radians; the piece's apparent width follows cos(spin)
    double spinSpeed = 0; // radians per second
    double tilt = 0;      // radians, the turn in the plane
    double flutterPhase = 0;
    double age = 0;
};

struct PaperSettings {
    double emissionFrequency = 0.05; // seconds between emissions
    int numberOfParticles = 18;
    double minBlastForce = 8;
    double maxBlastForce = 18;
    double blastDirection = 1.5707963267948966; // downwards
    double spread = 1.1;                        // radians either side of the direction
    double gravity = 0.25;                      // pixels per frame²
    double drag = 0.05;                         // share of the velocity lost per frame
    QSizeF minimumSize{20, 10};
    QSizeF maximumSize{30, 15};
    QList<QRgb> colours{0xFFEE4F78, 0xFFFFD447, 0xFF4FC3E6, 0xFF69B259, 0xFFB39DDB};
    double slowFrame = 0.05; // seconds: emission pauses on slower frames
};

namespace Paper {
using Uniform = std::function<double()>;
// scale turns blast forces into pixels per frame (1 on a 300-point area, more on larger ones).
void emitAt(QList<PaperPiece>& pieces, QPointF at, const PaperSettings& settings, const Uniform& u,
            double scale = 1);
// Moves every piece by dt seconds; drops pieces that left the area below.
void advance(QList<PaperPiece>& pieces, double dt, const PaperSettings& settings, double bottom);
} // namespace Paper

class PaperBurst : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lunaroo::BurstController* controller READ controller WRITE setController NOTIFY
                   controllerChanged)
    Q_PROPERTY(int alive READ alive NOTIFY aliveChanged)
    Q_PROPERTY(bool running READ running NOTIFY aliveChanged)

public:
    explicit PaperBurst(QQuickItem* parent = nullptr);

    BurstController* controller() const { return controller_; }
    void setController(BurstController* controller);
    int alive() const { return static_cast<int>(pieces_.size()); }
    bool running() const { return clock_.running(); }
    const PaperSettings& settings() const { return settings_; }

    void paint(QPainter* painter) override;
    // Each piece's four corners and the colour it shows now (darker when turned over).
    static void pieceQuad(const PaperPiece& piece, const PaperSettings& settings,
                          QPointF (&corners)[4], QColor& colour);
    static void paintPieces(QPainter& painter, const QList<PaperPiece>& pieces,
                            const PaperSettings& settings);

Q_SIGNALS:
    void controllerChanged();
    void aliveChanged();

protected:
    // On the OpenGL (and other hardware) backends the pieces are coloured triangles in the
    // scene graph: no full-window texture to repaint and upload every frame. The software
    // backend draws them with the painter.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void onControllerState();
    double blastScale() const;
    void tick(double dt);

    PaperSettings settings_;
    QPointer<BurstController> controller_;
    QList<PaperPiece> pieces_;
    double sinceEmission_ = 0;
    bool emitting_ = false;
    FrameClock clock_;
};

} // namespace lunaroo
