#include "WhereIsGame.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace lunaroo {

SceneKind sceneForTheme(const QString& themeId)
{
    static const QHash<QString, SceneKind> kinds{
        {QStringLiteral("sea"), SceneKind::sea},      {QStringLiteral("nature"), SceneKind::sky},
        {QStringLiteral("numbers"), SceneKind::sky},  {QStringLiteral("colors"), SceneKind::sky},
        {QStringLiteral("home"), SceneKind::home},    {QStringLiteral("food"), SceneKind::home},
        {QStringLiteral("clothes"), SceneKind::home}, {QStringLiteral("toys"), SceneKind::home},
        {QStringLiteral("family"), SceneKind::home},  {QStringLiteral("body"), SceneKind::home},
    };
    return kinds.value(themeId, SceneKind::meadow);
}

SceneLayout sceneLayout(QSizeF area, int count, SeededDraws& draws)
{
    const double width = area.width();
    const double height = area.height();
    SceneLayout layout;
    if (count <= 0 || width <= 0 || height <= 0)
        return layout;
    const int columns = std::max(1, int(std::lround(std::sqrt(count * width / height))));
    const int rows = (count + columns - 1) / columns;
    const double cellWidth = width / columns;
    const double cellHeight = height / rows;
    layout.side = std::clamp(std::min(cellWidth, cellHeight) * 0.86, 56.0, 150.0);
    const double freeX = std::max(0.0, cellWidth - layout.side);
    const double freeY = std::max(0.0, cellHeight - layout.side);
    for (int i = 0; i < count; ++i) {
        const double u = draws.next();
        const double v = draws.next();
        const int column = i % columns;
        const int row = i / columns;
        layout.positions.append(
            QPointF(column * cellWidth + u * freeX, row * cellHeight + v * freeY));
    }
    return layout;
}

std::optional<Item> chooseTarget(const QList<Item>& practiceOrder, const QString& previousId,
                                 int size, const RandomSource& random)
{
    QList<Item> candidates;
    for (const Item& item : practiceOrder)
        if (item.id != previousId)
            candidates.append(item);
    if (candidates.isEmpty())
        return std::nullopt;
    const qsizetype pool = std::min<qsizetype>(candidates.size(), std::max(size, 3));
    const RandomSource draw = random ? random : unpredictableRandom();
    return candidates.at(pool > 1 ? draw(pool) : 0);
}

QList<Item> sceneAround(const Item& target, const QList<Item>& items, int size,
                        const RandomSource& random)
{
    QList<Item> others;
    for (const Item& item : items)
        if (item.id != target.id)
            others.append(item);
    shuffleWith(others, random);
    QList<Item> scene{target};
    scene.append(others.mid(0, std::max(0, size - 1)));
    shuffleWith(scene, random);
    return scene;
}

std::optional<QString> questionFor(const std::optional<QString>& question,
                                   const std::optional<QString>& word)
{
    if (!question || !word)
        return std::nullopt;
    QString text = *question;
    return text.replace(QStringLiteral("{word}"), *word);
}

} // namespace lunaroo
