// The rules of the where-is game: the landscape of a theme, the scattered layout of the
// pictures (the same on every redraw of a round), the target chosen from the practice order
// and never twice in a row, the scene around it, and the question asked.
#pragma once

#include "common/RandomSource.h"
#include "content/ContentRecords.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <optional>
#include <random>

namespace lunaroo {

enum class SceneKind { meadow, sea, sky, home };

SceneKind sceneForTheme(const QString& themeId);

// Uniform draws from [0, 1) of a generator seeded by the round, so a layout can be made again.
class SeededDraws {
public:
    explicit SeededDraws(quint64 seed) : engine_(seed) {}
    double next() { return double(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

struct SceneLayout {
    double side = 56;
    // The top-left corner of each picture, in scene order.
    QList<QPointF> positions;
};

// The pictures on a grid that fills the area, each moved by two draws within its cell.
SceneLayout sceneLayout(QSizeF area, int count, SeededDraws& draws);

// The target: drawn uniformly among the first max(size, 3) of the practice order without the
// previous target (all of them when fewer); none when nothing is left.
std::optional<Item> chooseTarget(const QList<Item>& practiceOrder, const QString& previousId,
                                 int size, const RandomSource& random);
// The target and the first size − 1 of the other items shuffled, shuffled again.
QList<Item> sceneAround(const Item& target, const QList<Item>& items, int size,
                        const RandomSource& random);
// The question template with every "{word}" replaced; none without a template or a word.
std::optional<QString> questionFor(const std::optional<QString>& question,
                                   const std::optional<QString>& word);

} // namespace lunaroo
