// The painted effects: card back patterns, background decorations, sparkles, fireworks and the
// paper burst, checked on their geometry and by painting into images.
#include "ui/BackgroundDecorations.h"
#include "ui/CardBackPatternPainter.h"
#include "ui/FireworkLayer.h"
#include "ui/PacedClock.h"
#include "ui/PaperBurst.h"
#include "ui/SparkleField.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

using namespace lunaroo;

namespace {

// Checks the effects without showing a window, by calling the functions that place, move and paint
// their pieces. Random draws come from a seeded sequence and most time steps are passed in by
// hand, so positions, counts and lifetimes can be compared with figures worked out beforehand.
// Painting is judged by counting or sampling pixels in an image of known background. Only the
// paced clock runs against real time, so its test uses bounds instead of exact values.
const QColor berry = QColor::fromRgba(0xFFEE4F78);

// The image starts filled with the card colour, so a pixel that is still exactly that colour was
// not painted on.
QImage paintedCard(const QString& pattern, QSize size = {90, 110})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(berry);
    QPainter painter(&image);
    CardBackPatternPainter::paintPattern(painter, size, pattern, berry);
    return image;
}

// Counts exact matches only, so a blended edge pixel counts as different. Callers subtract the
// transparent pixels from the total to learn how many were painted.
int pixelsOf(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

// A fixed sequence for the random draws, so that cases are repeatable.
struct Sequence {
    // The fixed seed gives the same draws in each test that makes its own Sequence. Dividing a
    // 32-bit draw by 2^32 keeps the result from 0 up to but not including 1.
    std::mt19937 generator{7};
    double operator()() { return generator() / 4294967296.0; }
};

TEST(CardBackPattern, InkIsTheCardColourLightenedTowardsWhite)
{
    const QColor ink = CardBackPatternPainter::inkFor(berry);
    // Each channel goes about 28% of the way to 255. Green, for example, is 0x4F = 79 and gains 49
    // of the remaining 176, which gives 128 = 0x80.
    EXPECT_EQ(ink, QColor(0xF3, 0x80, 0x9E));
}

TEST(CardBackPattern, GridsOnANinetyByHundredTenCard)
{
    const QSizeF card(90, 110);
    const auto dots = CardBackPatternPainter::dotCentres(card);
    // Pitch 26 from 13: x = 13, 39, 65 (91 ≥ 90) by y = 13, 39, 65, 91 (117 ≥ 110).
    EXPECT_EQ(dots.size(), 12);
    EXPECT_EQ(dots.back(), QPointF(65, 91));
    const auto hearts = CardBackPatternPainter::heartCentres(card);
    EXPECT_EQ(hearts.size(), 16);
    // Past both edges of the card (119 > 90 and 119 > 110), so unlike the dots, the grid of hearts
    // runs over the border.
    EXPECT_EQ(hearts.back(), QPointF(119, 119));
    EXPECT_EQ(CardBackPatternPainter::checkSquares(card).size(), 10); // 4 cols × 5 rows, half
    // Minus the card's height: the first stripe starts to the left of the card.
    EXPECT_EQ(CardBackPatternPainter::stripeStarts(card).front(), -110);
}

TEST(CardBackPattern, PaintsInkOnlyWhereThePatternIs)
{
    const QColor ink = CardBackPatternPainter::inkFor(berry);
    const QImage dots = paintedCard(QStringLiteral("dots"));
    EXPECT_EQ(dots.pixelColor(13, 13), ink);
    // Halfway between the dot centres at 13 and 39, where a dot must not reach.
    EXPECT_EQ(dots.pixelColor(26, 26), berry);
    // Right of the last dot (65, 91), where the next column would start at 91 and is left out.
    EXPECT_EQ(dots.pixelColor(78, 91), berry);
    const QImage checks = paintedCard(QStringLiteral("checks"));
    EXPECT_EQ(checks.pixelColor(5, 5), ink);
    EXPECT_EQ(checks.pixelColor(30, 5), berry);
    const QImage hearts = paintedCard(QStringLiteral("hearts"));
    EXPECT_EQ(hearts.pixelColor(17, 20), ink);
    EXPECT_EQ(hearts.pixelColor(17, 30), berry);
    // An unknown name and an empty one behave like "plain": all 9900 pixels keep the card colour.
    for (const QString& none : {QStringLiteral("plain"), QStringLiteral("zigzag"), QString()})
        EXPECT_EQ(pixelsOf(paintedCard(none), berry), 90 * 110) << none.toStdString();
}

TEST(BackgroundDecorations, EachBackgroundHasItsOwnFixedArrangement)
{
    const auto meadow = BackgroundDecorations::particlesFor(0, 14);
    ASSERT_EQ(meadow.size(), 14);
    // Asking twice must give equal particles, or the decorations would jump whenever they are
    // rebuilt.
    const auto again = BackgroundDecorations::particlesFor(0, 14);
    const auto sea = BackgroundDecorations::particlesFor(1, 14);
    for (qsizetype i = 0; i < meadow.size(); ++i) {
        EXPECT_EQ(meadow[i].x, again[i].x);
        EXPECT_EQ(meadow[i].phase, again[i].phase);
        EXPECT_GE(meadow[i].speed, 0.35);
        EXPECT_LT(meadow[i].speed, 1.25);
        EXPECT_GE(meadow[i].size, 0.6);
        EXPECT_LT(meadow[i].size, 1.5);
        EXPECT_GE(meadow[i].sway, -1);
        EXPECT_LT(meadow[i].sway, 1);
    }
    EXPECT_NE(meadow[0].x, sea[0].x);
}

TEST(BackgroundDecorations, BubblesRiseAndEverythingElseFalls)
{
    DecorationParticle p;
    p.x = 0.5;
    p.phase = 0.25;
    p.speed = 1;
    p.sway = 0;
    // At time 0 the phase alone sets the height. A phase of 0.25 puts a falling petal at 0.25 ×
    // 800 = 200 and a rising bubble at 800 − 200 = 600.
    const auto bubble = BackgroundDecorations::poseOf(p, DecorationStyle::bubbles, 0, 1000, 800);
    const auto petal = BackgroundDecorations::poseOf(p, DecorationStyle::petals, 0, 1000, 800);
    EXPECT_DOUBLE_EQ(bubble.y, 600);
    EXPECT_DOUBLE_EQ(petal.y, 200);
    EXPECT_DOUBLE_EQ(petal.x, 500);
    // Opacity follows half a sine wave along the path, with 0.55 as its peak. A quarter of the way
    // gives 0.55 × sin(45°), about 0.39.
    EXPECT_NEAR(petal.opacity, 0.55 * std::sin(std::numbers::pi / 4), 1e-9);
    // Invisible where it enters and leaves.
    p.phase = 0;
    EXPECT_DOUBLE_EQ(BackgroundDecorations::poseOf(p, DecorationStyle::snow, 0, 10, 10).opacity, 0);
}

TEST(BackgroundDecorations, StylesFollowTheBackground)
{
    EXPECT_EQ(decorationFor(QStringLiteral("forest")), DecorationStyle::butterflies);
    EXPECT_EQ(decorationFor(QStringLiteral("sea")), DecorationStyle::bubbles);
    EXPECT_EQ(decorationFor(QStringLiteral("aurora")), DecorationStyle::stars);
    EXPECT_EQ(decorationFor(QStringLiteral("desert")), DecorationStyle::petals);
    EXPECT_EQ(decorationFor(QStringLiteral("snow")), DecorationStyle::snow);
    // An unknown background falls back to the forest's butterflies and to index 0, so a bad name
    // still gives a picture.
    EXPECT_EQ(decorationFor(QStringLiteral("nowhere")), DecorationStyle::butterflies);
    EXPECT_EQ(kidBackgroundIndex(QStringLiteral("nowhere")), 0);
}

TEST(BackgroundDecorations, DriftOnAClockOfAtMostThirtyTicksASecondThatKeepsWallTime)
{
    // GIVEN the decorations' clock, woken
    int ticks = 0;
    double moved = 0;
    PacedClock clock(BackgroundDecorations::updatesPerSecond, [&](double dt) {
        ++ticks;
        moved += dt;
    });
    // Started before the clock and read after it stops, so the measured time covers the whole run
    // and is a valid upper limit for the movement.
    QElapsedTimer wall;
    wall.start();
    clock.wake();
    // WHEN it runs for a while and stops
    QTest::qWait(400);
    clock.stop();
    const double seconds = static_cast<double>(wall.elapsed()) / 1000;
    // A clock that ignored stop() would go on ticking here and overrun the limits. With 30 updates
    // a second, 0.4 s allows 13 ticks, and 0.1 s more adds about three.
    QTest::qWait(100);
    // THEN it ticked, never faster than the cap (a display-rate clock ticks 60 times a second
    // or more), and moved the decorations by no more time than passed
    EXPECT_FALSE(clock.running());
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, static_cast<int>(seconds * BackgroundDecorations::updatesPerSecond) + 1);
    EXPECT_GT(moved, 0);
    EXPECT_LE(moved, seconds);
}

TEST(Sparkles, AtMostSixtyOneAliveAndGoneAfterSevenTenths)
{
    Sequence u;
    QList<Sparkle> sparkles;
    Sparkles::emitAt(sparkles, 8, QPointF(100, 100), u);
    for (int move = 0; move < 100; ++move)
        Sparkles::emitAt(sparkles, 1, QPointF(100 + move, 100), u);
    // 108 sparkles were emitted with no time passing, so only the cap can have removed any.
    EXPECT_EQ(sparkles.size(), Sparkle::cap);
    for (const Sparkle& s : sparkles) {
        EXPECT_LE(s.velocity.y(), -10);
        EXPECT_GE(s.size, 3);
        EXPECT_LT(s.size, 8);
    }
    Sparkles::advance(sparkles, 0.69);
    EXPECT_EQ(sparkles.size(), 61);
    // Reaching 0.7 s is enough to be removed; the limit itself no longer counts as alive.
    Sparkles::advance(sparkles, 0.01);
    EXPECT_TRUE(sparkles.isEmpty());
    // The cap must not block new sparkles once the old ones are gone.
    Sparkles::emitAt(sparkles, 8, QPointF(), u);
    EXPECT_EQ(sparkles.size(), 8);
}

TEST(Sparkles, APointerAtRestLeavesNoTrail)
{
    SparkleField field;
    field.trailTo(QPointF(50, 50));
    // Qt Quick repeats the hover of a resting pointer on every frame where something moved.
    field.trailTo(QPointF(50, 50));
    field.trailTo(QPointF(50, 50));
    EXPECT_EQ(field.alive(), 1);
    // A single pixel of movement is enough for a new sparkle.
    field.trailTo(QPointF(51, 50));
    EXPECT_EQ(field.alive(), 2);
}

TEST(Fireworks, ABatchOfFiveBurstsOnScheduleAndIsGoneAfterwards)
{
    Sequence u;
    QList<Firework> fireworks;
    ASSERT_TRUE(Fireworks::launch(fireworks, 5, u));
    ASSERT_EQ(fireworks.size(), 5);
    for (qsizetype i = 0; i < fireworks.size(); ++i) {
        // Rockets start 0.28 s apart plus a random delay below 0.12 s, so their starts never swap
        // places.
        EXPECT_GE(fireworks[i].delay, 0.28 * i);
        EXPECT_LT(fireworks[i].delay, 0.28 * i + 0.12);
        EXPECT_GE(fireworks[i].sparks.size(), 30);
        EXPECT_LE(fireworks[i].sparks.size(), 43);
    }
    const double fifthBurst = fireworks[4].delay + fireworks[4].rise;
    // The fifth starts between 1.12 and 1.24 s, so these limits leave 0.55 to 0.80 s for its rise.
    EXPECT_GE(fifthBurst, 1.67);
    EXPECT_LE(fifthBurst, 2.04);

    // Each is removed 1.5 s after its own burst; the last after the fifth's.
    Fireworks::advance(fireworks, fifthBurst + 1.5 - 0.01);
    // This leans on the fixed sequence: by those ranges the fourth could burst as late as 1.76 s,
    // after an early fifth at 1.67 s.
    EXPECT_EQ(fireworks.size(), 1);
    Fireworks::advance(fireworks, 0.02);
    EXPECT_TRUE(fireworks.isEmpty());
}

TEST(Fireworks, NoLaunchWhileNineOrMoreAreAlive)
{
    Sequence u;
    QList<Firework> fireworks;
    EXPECT_TRUE(Fireworks::launch(fireworks, 5, u));
    // With five alive, another five are allowed. The limit is checked before launching, so the
    // total may pass nine.
    EXPECT_TRUE(Fireworks::launch(fireworks, 5, u));
    EXPECT_EQ(fireworks.size(), 10);
    EXPECT_FALSE(Fireworks::launch(fireworks, 5, u));
    // Eight is the highest number that still allows a launch, which then gives 8 + 5 = 13.
    fireworks.resize(8);
    EXPECT_TRUE(Fireworks::launch(fireworks, 5, u));
    EXPECT_EQ(fireworks.size(), 13);
}

TEST(Fireworks, SparksFlyOutThenFall)
{
    Spark spark;
    spark.angle = 0;
    spark.speed = 1;
    EXPECT_EQ(Firework::sparkOffset(spark, 0, 100, 800), QPointF());
    const QPointF early = Firework::sparkOffset(spark, 0.2, 100, 800);
    const QPointF late = Firework::sparkOffset(spark, 1.2, 100, 800);
    EXPECT_GT(early.x(), 0);
    // Drag holds the spark within the given reach of 100, even long after the burst.
    EXPECT_LT(late.x(), 100);
    // y grows downwards, so a larger value is a fall.
    EXPECT_GT(late.y(), early.y());
}

TEST(Fireworks, PaintsTheRiseAndTheBurst)
{
    Sequence u;
    QList<Firework> fireworks;
    Fireworks::launch(fireworks, 1, u);
    // Without a delay, the ages used below count from the start of the rise.
    fireworks[0].delay = 0;
    const auto painted = [&](double age) {
        fireworks[0].age = age;
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        FireworkLayer::paintFireworks(painter, fireworks, image.size());
        // The painter must be finished before the image's pixels are read.
        painter.end();
        return image.size().width() * image.height() - pixelsOf(image, QColor(Qt::transparent));
    };
    const int rising = painted(0.3);
    const int bursting = painted(fireworks[0].rise + 0.4);
    EXPECT_GT(rising, 0);
    EXPECT_GT(bursting, rising);
    // Past the 1.5 s after the burst nothing is drawn, although the firework is still in the list
    // because advance() was not called.
    EXPECT_EQ(painted(fireworks[0].rise + 1.6), 0);
}

TEST(PaperBurst, PiecesBlastDownwardsThenFlutterOutOfSight)
{
    Sequence u;
    const PaperSettings settings;
    QList<PaperPiece> pieces;
    Paper::emitAt(pieces, QPointF(400, 0), settings, u);
    ASSERT_EQ(pieces.size(), 18);
    for (const PaperPiece& p : pieces) {
        EXPECT_GT(p.velocity.y(), 0);
        // The total speed lies between 8 and 18 whatever the direction, so the two components are
        // combined before checking.
        const double force = std::hypot(p.velocity.x(), p.velocity.y());
        EXPECT_GE(force, 8);
        EXPECT_LE(force, 18);
        EXPECT_GE(p.size.width(), 20);
        EXPECT_LE(p.size.width(), 30);
    }
    // Drag slows the blast down to a gentle fall that gravity and drag balance.
    for (int frame = 0; frame < 90; ++frame)
        Paper::advance(pieces, 1.0 / 60, settings, 800);
    // After 90 frames, 1.5 s, there must still be pieces, or the loop below would pass without
    // checking anything.
    ASSERT_FALSE(pieces.isEmpty());
    for (const PaperPiece& p : pieces) {
        EXPECT_LT(std::abs(p.velocity.x()), 2);
        // The steady falling speed is where drag cancels gravity, that is gravity divided by drag;
        // the tolerance leaves room for flutter.
        EXPECT_NEAR(p.velocity.y(), settings.gravity / settings.drag, 0.8);
    }
    // Ends as soon as all the pieces are gone, and after 600 frames (10 s) at the latest, so a
    // piece that never leaves fails the test instead of hanging it.
    for (int frame = 0; frame < 600 && !pieces.isEmpty(); ++frame)
        Paper::advance(pieces, 1.0 / 60, settings, 800);
    EXPECT_TRUE(pieces.isEmpty());
}

TEST(PaperBurst, PaintsItsPieces)
{
    Sequence u;
    const PaperSettings settings;
    QList<PaperPiece> pieces;
    Paper::emitAt(pieces, QPointF(100, 50), settings, u);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaperBurst::paintPieces(painter, pieces, settings);
    painter.end();
    // More than 200 of the 40000 pixels must be touched. The exact number depends on how the
    // pieces are turned and overlap, so only a low floor is set.
    EXPECT_GT(200 * 200 - pixelsOf(image, QColor(Qt::transparent)), 200);
}

} // namespace
