// Rules of the where-is game without a screen: the landscape of each theme, the layout of the
// scene (the same on a redraw), the target that never repeats and follows the practice order,
// the scene around it, and the question.
#include "ServiceTestSupport.h"
#include "games/WhereIsGame.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::items;

namespace {

QStringList idsOf(const QList<Item>& list)
{
    QStringList ids;
    for (const Item& i : list)
        ids.append(i.id);
    return ids;
}

} // namespace

TEST(WhereIsRules, EachThemeHasItsLandscape)
{
    const struct {
        const char* theme;
        SceneKind kind;
    } cases[] = {{"sea", SceneKind::sea},        {"nature", SceneKind::sky},
                 {"numbers", SceneKind::sky},    {"colors", SceneKind::sky},
                 {"home", SceneKind::home},      {"food", SceneKind::home},
                 {"clothes", SceneKind::home},   {"toys", SceneKind::home},
                 {"family", SceneKind::home},    {"body", SceneKind::home},
                 {"animals", SceneKind::meadow}, {"custom_12", SceneKind::meadow}};
    for (const auto& c : cases)
        EXPECT_EQ(sceneForTheme(QString::fromLatin1(c.theme)), c.kind) << c.theme;
}

TEST(WhereIsRules, TheLayoutFillsTheAreaAndIsTheSameForTheSameSeed)
{
    const struct {
        QSizeF area;
        int count, columns;
        double side;
    } cases[] = {
        {{800, 600}, 8, 3, 150}, // cells 266×200: clamped to 150
        {{300, 900}, 8, 2, 129}, // round(√(8 × 300 ÷ 900)) = 2 columns of 150, 4 rows of 225
        {{200, 100}, 6, 3, 56},  // tiny cells: never below 56
    };
    for (const auto& c : cases) {
        SeededDraws draws(42);
        const SceneLayout layout = sceneLayout(c.area, c.count, draws);
        ASSERT_EQ(layout.positions.size(), c.count);
        EXPECT_DOUBLE_EQ(layout.side, c.side);
        const double cellWidth = c.area.width() / c.columns;
        for (int i = 0; i < c.count; ++i) {
            const QPointF p = layout.positions[i];
            EXPECT_GE(p.x(), (i % c.columns) * cellWidth - 1e-9);
            EXPECT_LE(p.x(),
                      (i % c.columns) * cellWidth + std::max(0.0, cellWidth - layout.side) + 1e-9);
        }
        SeededDraws again(42);
        EXPECT_EQ(sceneLayout(c.area, c.count, again).positions, layout.positions);
    }
    for (const auto& [area, count] :
         {std::pair{QSizeF(800, 600), 0}, {QSizeF(0, 600), 4}, {QSizeF(800, -1), 4}}) {
        SeededDraws draws(1);
        const SceneLayout empty = sceneLayout(area, count, draws);
        EXPECT_TRUE(empty.positions.isEmpty());
        EXPECT_EQ(empty.side, 56);
    }
}

TEST(WhereIsRules, TheTargetFollowsThePracticeOrderAndNeverRepeats)
{
    const QList<Item> order = items({"a", "b", "c", "d", "e", "f", "g", "h"});
    QSet<QString> drawn;
    QString previous;
    for (quint64 seed = 1; seed <= 80; ++seed) {
        const auto target = chooseTarget(order, previous, 4, seededRandom(seed));
        ASSERT_TRUE(target);
        EXPECT_NE(target->id, previous);
        drawn.insert(target->id);
        previous = target->id;
    }
    // Among the first max(size, 3) = 4 candidates (five when one of them was the previous).
    EXPECT_TRUE(drawn.contains("a"));
    EXPECT_FALSE(drawn.contains("f"));
    EXPECT_FALSE(drawn.contains("h"));

    EXPECT_EQ(chooseTarget(items({"a"}), "a", 4, seededRandom(1)), std::nullopt);
    EXPECT_EQ(chooseTarget({}, {}, 4, seededRandom(1)), std::nullopt);
    EXPECT_EQ(chooseTarget(items({"a", "b"}), "a", 4, seededRandom(1))->id, "b");
}

TEST(WhereIsRules, TheSceneHoldsTheTargetAndAsManyOthersAsTheSize)
{
    const QList<Item> eight = items({"a", "b", "c", "d", "e", "f", "g", "h"});
    for (quint64 seed = 1; seed <= 10; ++seed) {
        const QStringList all = idsOf(sceneAround(eight[5], eight, 8, seededRandom(seed)));
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 8); // every word, once
        const QStringList four = idsOf(sceneAround(eight[5], eight, 4, seededRandom(seed)));
        EXPECT_EQ(four.size(), 4);
        EXPECT_EQ(four.count("f"), 1);
    }
}

TEST(WhereIsRules, TheQuestionNeedsATemplateAndAWord)
{
    EXPECT_EQ(questionFor(QStringLiteral("Where is the {word}? {word}!"), QStringLiteral("cat")),
              QStringLiteral("Where is the cat? cat!"));
    EXPECT_EQ(questionFor(std::nullopt, QStringLiteral("cat")), std::nullopt);
    EXPECT_EQ(questionFor(QStringLiteral("Where is the {word}?"), std::nullopt), std::nullopt);
}
