/*
 * Simulates bursts of falling paper and draws them. A controller that starts playing launches a
 * first burst and wakes the clock; each tick may add another burst, moves the pieces and asks for
 * a redraw, until no piece is left and emission is over. The Paper functions work only on what
 * they are passed, while PaperBurst owns the list and the clock. Painter and scene graph both take
 * their shapes from pieceQuad, so a piece has the same outline in either.
 */
#include "PaperBurst.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <cmath>
#include <numbers>

namespace lunaroo {

namespace {
// Velocity, gravity and drag are per sixtieth of a second, so advance converts dt into such frames
// whatever the tick rate.
constexpr double framesPerSecond = 60;
constexpr double maxAge = 10; // seconds: a piece stuck on a huge window still goes
} // namespace

// Appends to the pieces already flying, so bursts may overlap. u must return values from 0 to 1.
// Angles are in radians with y pointing down, so a blastDirection of -pi/2 shoots straight up.
void Paper::emitAt(QList<PaperPiece>& pieces, QPointF at, const PaperSettings& s, const Uniform& u,
                   double scale)
{
    const auto between = [&u](double a, double b) { return a + (b - a) * u(); };
    for (int i = 0; i < s.numberOfParticles; ++i) {
        PaperPiece p;
        p.position = at + QPointF(between(-12, 12), between(-4, 4));
        const double force = between(s.minBlastForce, s.maxBlastForce);
        const double angle = s.blastDirection + between(-s.spread, s.spread);
        p.velocity = QPointF(std::cos(angle), std::sin(angle)) * force * scale;
        const double share = u();
        p.size = QSizeF(
            s.minimumSize.width() + (s.maximumSize.width() - s.minimumSize.width()) * share,
            s.minimumSize.height() + (s.maximumSize.height() - s.minimumSize.height()) * share);
        // With 5 colours a draw of 0.5 gives 2.5, cut to index 2; the min keeps a draw of exactly
        // 1 from indexing past the end.
        p.colour = std::min(static_cast<int>(s.colours.size()) - 1,
                            static_cast<int>(s.colours.size() * u()));
        p.spin = between(0, 2 * std::numbers::pi);
        p.spinSpeed = between(4, 11) * (u() < 0.5 ? -1 : 1);
        p.tilt = between(-std::numbers::pi, std::numbers::pi);
        p.flutterPhase = between(0, 2 * std::numbers::pi);
        pieces.append(p);
    }
}

void Paper::advance(QList<PaperPiece>& pieces, double dt, const PaperSettings& s, double bottom)
{
    const double frames = dt * framesPerSecond;
    // Drag compounds per frame: with a drag of 0.1, a tick of two frames keeps 0.9 * 0.9 = 0.81 of
    // the speed, the same as two ticks of one frame.
    const double keep = std::pow(1 - s.drag, frames);
    for (PaperPiece& p : pieces) {
        p.age += dt;
        p.velocity *= keep;
        p.velocity.ry() += s.gravity * frames;
        // Flat paper catches the air: it sways sideways and falls slower while it lies flat.
        const double flat = std::abs(std::cos(p.spin));
        const double sway = 1.6 * std::sin(p.flutterPhase + 5 * p.age);
        p.position += QPointF(p.velocity.x() + sway, p.velocity.y() * (1 - 0.35 * flat)) * frames;
        p.spin += p.spinSpeed * dt;
        p.tilt += 0.25 * p.spinSpeed * dt * std::sin(p.flutterPhase + 3 * p.age);
    }
    // Pieces above the top or past the sides stay in the list until they fall below the bottom or
    // grow too old.
    pieces.removeIf([bottom](const PaperPiece& p) {
        return p.position.y() - p.size.width() > bottom || p.age > maxAge;
    });
}

PaperBurst::PaperBurst(QQuickItem* parent)
    : QQuickPaintedItem(parent), clock_([this](double dt) { tick(dt); })
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void PaperBurst::setController(BurstController* controller)
{
    if (controller == controller_)
        return;
    if (controller_)
        disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller_)
        connect(controller_, &BurstController::playingChanged, this,
                &PaperBurst::onControllerState);
    Q_EMIT controllerChanged();
}

void PaperBurst::onControllerState()
{
    // Any other state only ends the emission; pieces in the air keep falling because the clock
    // runs on.
    emitting_ = controller_ && controller_->playing() && isEnabled() && window();
    if (!emitting_)
        return;
    auto* random = QRandomGenerator::global();
    Paper::emitAt(
        pieces_, QPointF(width() / 2, 0), settings_, [random] { return random->generateDouble(); },
        blastScale());
    sinceEmission_ = 0;
    clock_.wake();
    Q_EMIT aliveChanged();
}

void PaperBurst::tick(double dt)
{
    const auto before = pieces_.size();
    emitting_ = emitting_ && controller_ && controller_->playing();
    sinceEmission_ += dt;
    // A slow tick adds no burst, but sinceEmission_ keeps its sum, so the next tick that is quick
    // enough emits at once.
    if (emitting_ && sinceEmission_ >= settings_.emissionFrequency && dt <= settings_.slowFrame) {
        auto* random = QRandomGenerator::global();
        Paper::emitAt(
            pieces_, QPointF(width() / 2, 0), settings_,
            [random] { return random->generateDouble(); }, blastScale());
        sinceEmission_ = 0;
    }
    Paper::advance(pieces_, dt, settings_, height());
    if (pieces_.isEmpty() && !emitting_)
        clock_.stop();
    // Also needed on the tick that stops the clock, to wipe the last pieces from the screen.
    update();
    if (before != pieces_.size())
        Q_EMIT aliveChanged();
}

// A 900 by 600 item gives 600 / 300 = 2; a shorter side under 300 keeps the scale at 1.
double PaperBurst::blastScale() const
{
    // The blast reaches about the same share of a small or a large window.
    return std::max(1.0, std::min(width(), height()) / 300);
}

void PaperBurst::paint(QPainter* painter)
{
    paintPieces(*painter, pieces_, settings_);
}

void PaperBurst::pieceQuad(const PaperPiece& p, const PaperSettings& settings,
                           QPointF (&corners)[4], QColor& colour)
{
    // The turning piece shows its width foreshortened, never thinner than a sliver.
    const double w = p.size.width() * std::max(0.08, std::abs(std::cos(p.spin)));
    const double h = p.size.height();
    const double c = std::cos(p.tilt), s = std::sin(p.tilt);
    const auto corner = [&](double dx, double dy) {
        return p.position + QPointF(dx * c - dy * s, dx * s + dy * c);
    };
    // The corners run around the rectangle in order; the painter's convex polygon and the triangle
    // indices in updatePaintNode both rely on it.
    corners[0] = corner(-w / 2, -h / 2);
    corners[1] = corner(w / 2, -h / 2);
    corners[2] = corner(w / 2, h / 2);
    corners[3] = corner(-w / 2, h / 2);
    colour = QColor::fromRgba(settings.colours[p.colour]);
    // The back of the paper is a little darker as it turns over.
    if (std::cos(p.spin) < 0)
        colour = colour.darker(115);
}

void PaperBurst::paintPieces(QPainter& painter, const QList<PaperPiece>& pieces,
                             const PaperSettings& settings)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPointF quad[4];
    QColor colour;
    for (const PaperPiece& p : pieces) {
        pieceQuad(p, settings, quad, colour);
        painter.setBrush(colour);
        painter.drawConvexPolygon(quad, 4);
    }
}

QSGNode* PaperBurst::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    // The software renderer can't draw custom geometry nodes, so there the base class goes through
    // paint().
    if (!window() || window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return QQuickPaintedItem::updatePaintNode(oldNode, data);

    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry* geometry = node->geometry();
    // Two triangles make a quad, so 10 pieces need 60 vertices. The old contents can't be relied
    // on after allocate, hence the loop fills every vertex again.
    geometry->allocate(static_cast<int>(pieces_.size()) * 6);
    auto* v = geometry->vertexDataAsColoredPoint2D();
    QPointF quad[4];
    QColor colour;
    for (const PaperPiece& p : pieces_) {
        pieceQuad(p, settings_, quad, colour);
        const auto r = static_cast<uchar>(colour.red()), g = static_cast<uchar>(colour.green()),
                   b = static_cast<uchar>(colour.blue());
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            v->set(static_cast<float>(quad[corner].x()), static_cast<float>(quad[corner].y()), r, g,
                   b, 255);
            ++v;
        }
    }
    // Without this the renderer could keep showing the vertices it uploaded earlier.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace lunaroo
