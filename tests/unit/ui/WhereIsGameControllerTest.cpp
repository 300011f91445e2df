// The where-is controller on a real registry with silent engines, without a window: the round
// and its question, answers recorded (correct only at the first try), the retry praise and
// the hint, targets that never repeat, a theme without enough words, and a layout that stays
// put on a redraw; and the landscape's sun and moon.
#include "features/games/where_is/WhereIsGameController.h"
#include "features/games/where_is/SceneBackground.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

// Progress is kept per child, item and language, so SetUp and boxOf have to use this same id; a
// different one in boxOf would read the record of a child who never played.
const QString kAda = QStringLiteral("1001");

class WhereIsGameControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        // The base SetUp goes first because the next line already uses the registry.
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kAda));
    }

    // Hands back a game that is already running. Theme, size, pace and area are set before
    // start(), so the first round is dealt with them; the pace of 0.05 shortens the game's pauses,
    // so that the waits in the tests end quickly.
    std::unique_ptr<WhereIsGameController> givenGame(const QString& theme, int size,
                                                     const QString& language = "it")
    {
        GameConfig config;
        config.themeId = theme;
        config.size = size;
        auto game = std::make_unique<WhereIsGameController>(*registry, language);
        game->setGameConfig(config);
        game->setPace(0.05);
        game->setArea(QSizeF(800, 500));
        game->start();
        return game;
    }

    // A round is ready for taps: a target and nothing found yet.
    static void waitForRound(const WhereIsGameController& game, int solved)
    {
        // All three conditions are needed: right after a correct tap the old target can still be
        // set and shown as found, so the count of solved rounds tells the new round from the old
        // one. The helper returns void because ASSERT_TRUE leaves with a plain return.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !game.targetId().isEmpty() && game.foundId().isEmpty() &&
                   game.solved() == solved;
        }));
    }

    static int indexOf(const WhereIsGameController& game, bool target, int skip = 0)
    {
        // The && chain lowers skip only on items of the wanted kind. With target = false, skip = 1
        // and a scene of wrong, target, wrong: index 0 matches and brings skip to 0, index 1 does
        // not match, and index 2 is returned.
        for (int i = 0; i < game.sceneItems().size(); ++i)
            if ((game.sceneItems()[i].id == game.targetId()) == target && skip-- == 0)
                return i;
        // Reached when the scene holds too few items of that kind, for example skip = 1 with a
        // single wrong item.
        return -1;
    }

    int boxOf(const QString& itemId) const
    {
        // The language is the one being learned, not the interface language that givenGame passes;
        // progress is recorded under "en-GB".
        return registry->srsService().progressOf(kAda, itemId, "en-GB").box;
    }
};

} // namespace

TEST_F(WhereIsGameControllerTest, TheGrownUpsLineNamesTheTargetInTheInterfaceLanguage)
{
    auto game = givenGame("farm", 4, "en");
    waitForRound(*game, 0);
    const Item target = game->sceneItems().at(indexOf(*game, true));
    ASSERT_TRUE(target.wordFor("en"));
    // Guards the next check: if the English and Italian words were equal, the grown-ups' line
    // would pass in either language.
    EXPECT_NE(*target.wordFor("en"), *target.wordFor("it"));
    EXPECT_EQ(game->grownUpWord(), *target.wordFor("en"));
}

TEST_F(WhereIsGameControllerTest, ARoundAsksForTheTargetAmongTheScene)
{
    auto game = givenGame("farm", 4);
    waitForRound(*game, 0);
    EXPECT_EQ(game->sceneItems().size(), 4);
    EXPECT_EQ(game->optionCount(), 4);
    EXPECT_EQ(game->positions().size(), 4);
    const Item target = game->sceneItems().at(indexOf(*game, true));
    // The question calls the item by its address form where it has one (the fixture's dog is
    // "Doggy"), else by its word.
    const QString question = "Where is the " + *target.addressFor("en-GB") + "?";
    EXPECT_EQ(game->question(), question);
    EXPECT_EQ(game->grownUpWord(), *target.wordFor("it"));
    // The question's text can be read as soon as the round is ready, while the speech is polled
    // because it may follow a little later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.contains(question); }));

    // "Listen again" says it again.
    tts->spoken.clear();
    game->listenAgain();
    // The list was emptied before the tap, so equality with a single entry shows that the question
    // was said again once and nothing else with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken == QStringList{question}; }));
}

// The fixture's cat carries a spoken form for English, as a word the voice misreads would.
class WhereIsSpokenFormTest : public WhereIsGameControllerTest {
protected:
    void SetUp() override
    {
        // The items file is changed before the base SetUp runs, so that what is built there finds
        // the spoken form already in place.
        Json items =
            json::parse(content.reader().read(QStringLiteral("assets/content/items.json")));
        // at() throws on a missing key, so an items file of another shape fails the test here
        // instead of leaving the cat without its spoken form.
        for (Json& item : items.at("items")) {
            if (item.at("id") == "cat")
                item["say"] = {{"en", "kat"}};
        }
        content.write(QStringLiteral("items.json"), items);
        WhereIsGameControllerTest::SetUp();
    }
};

TEST_F(WhereIsSpokenFormTest, TheVoiceAsksWithTheSpokenFormAndTheScreenShowsTheWord)
{
    auto game = givenGame("duo", 2);
    // Solves rounds until the cat is asked for. If the dog comes first, round 0 is answered, round
    // 1 is waited for and shows the cat, and the inner check leaves that round unanswered for the
    // lines below. Eight rounds is the bound if the cat never comes.
    for (int round = 0; round < 8 && game->targetId() != QStringLiteral("cat"); ++round) {
        waitForRound(*game, round);
        if (game->targetId() != QStringLiteral("cat"))
            game->choose(indexOf(*game, true));
    }
    ASSERT_EQ(game->targetId(), QStringLiteral("cat"));
    EXPECT_EQ(game->question(), QStringLiteral("Where is the cat?"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tts->spoken.contains(QStringLiteral("Where is the kat?")); }));
    // Checked after the wait above, when the question has been spoken; earlier it would pass
    // merely because nothing had been said yet.
    EXPECT_FALSE(tts->spoken.contains(QStringLiteral("Where is the cat?")));
}

TEST_F(WhereIsGameControllerTest, AnswersAreCorrectOnlyAtTheFirstTryAndTwoMistakesLightTheHint)
{
    auto game = givenGame("farm", 4);
    waitForRound(*game, 0);
    QString target = game->targetId();
    game->choose(indexOf(*game, true));
    // The answer is recorded some time after the tap, so the box is polled until it goes from 0 to
    // 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxOf(target) == 1; }));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tts->spoken.contains(QStringLiteral("L'hai cercato e l'hai trovato!")); }));

    // One wrong tap: the find counts as wrong, the praise is the retry one, no hint.
    waitForRound(*game, 1);
    target = game->targetId();
    game->choose(indexOf(*game, false));
    EXPECT_FALSE(game->hint());
    // The right tap waits until the mark of the wrong one is gone, so the two are handled as
    // separate taps.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->wrongId().isEmpty(); }));
    game->choose(indexOf(*game, true));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tts->spoken.contains(QStringLiteral("Ci hai riprovato e ti è venuta!")); }));
    // Read once the praise has been heard, when the find has surely been handled; a box still at 0
    // then means that it did not count as a right answer, not that it is yet to come.
    EXPECT_EQ(boxOf(target), 0);
    EXPECT_EQ(registry->srsService().progressOf(kAda, target, "en-GB").correctStreak, 0);

    // Two wrong taps: the target glows.
    waitForRound(*game, 2);
    game->choose(indexOf(*game, false, 0));
    // A scene of four has three wrong items, so skip 1 gives a different one from the tap before.
    // There is no wait in between: both taps have to count although the first mark may still be
    // showing.
    game->choose(indexOf(*game, false, 1));
    EXPECT_EQ(game->wrongTaps(), 2);
    EXPECT_TRUE(game->hint());
}

TEST_F(WhereIsGameControllerTest, TheTargetIsNeverTheSameTwiceInARow)
{
    auto game = givenGame("farm", 4);
    QString previous;
    for (int round = 0; round < 6; ++round) {
        waitForRound(*game, round);
        // In round 0 previous is empty and the check passes by itself, as waitForRound has made
        // sure that there is a target; from round 1 on it compares two real targets.
        EXPECT_NE(game->targetId(), previous);
        const Item target = game->sceneItems().at(indexOf(*game, true));
        EXPECT_EQ(game->question(), "Where is the " + *target.addressFor("en-GB") + "?");
        previous = game->targetId();
        game->choose(indexOf(*game, true));
    }
}

TEST_F(WhereIsGameControllerTest, TooFewWordsShowOnlyTheMessage)
{
    // "small" has three words in English.
    auto game = givenGame("small", 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->notEnough(); }));
    // Silence cannot be waited for, so the test leaves 50 ms, ample at this pace, for a sentence
    // that should not come.
    QTest::qWait(50);
    EXPECT_TRUE(tts->spoken.isEmpty());
    EXPECT_EQ(game->optionCount(), 0);
}

TEST_F(WhereIsGameControllerTest, TheLayoutStaysPutOnARedrawAndFollowsAResize)
{
    auto game = givenGame("farm", 6);
    waitForRound(*game, 0);
    // Going to 400×300 and back has to give the very same list. The scatter of a round must
    // therefore depend on things kept for the round and on the area; fresh random numbers in
    // setArea would break the last check.
    const QVariantList before = game->positions();
    game->setArea(QSizeF(400, 300));
    EXPECT_NE(game->positions(), before);
    game->setArea(QSizeF(800, 500));
    EXPECT_EQ(game->positions(), before);
}

TEST(SceneBackground, TheMoonFromEightInTheEveningToBeforeSix)
{
    const QColor moon = QColor::fromRgba(0xFFFFF3C4);
    const QColor sun = QColor::fromRgba(0xFFFFD447);
    const struct {
        QTime time;
        QColor colour;
    } cases[] = {{QTime(20, 0), moon}, {QTime(23, 59), moon}, {QTime(5, 59), moon},
                 {QTime(6, 0), sun},   {QTime(12, 0), sun},   {QTime(19, 59), sun}};
    // The cases sit on both sides of each change: 5:59 is still moon and 6:00 sun, 19:59 is still
    // sun and 20:00 moon.
    for (const auto& c : cases)
        EXPECT_EQ(SceneBackground::celestialColour(c.time), c.colour)
            << c.time.toString().toStdString();

    // The same landscape on every paint (the grass strokes included).
    QImage first(320, 200, QImage::Format_ARGB32_Premultiplied);
    QImage second = first;
    for (QImage* image : {&first, &second}) {
        // A new QImage has undefined pixels, so both are cleared first; otherwise leftovers under
        // the painting could make two equal landscapes differ. The write also parts the copy from
        // the image it shares its pixels with.
        image->fill(Qt::transparent);
        QPainter painter(image);
        SceneBackground::paintScene(painter, image->size(), SceneKind::sea, QTime(21, 0));
    }
    EXPECT_EQ(first, second);
    // The point is a fraction of the picture: 0.82 × 320 = 262.4 gives x = 262, and 0.28 × 0.62 ×
    // 200 = 34.72 gives y = 35, which has to lie on the moon's disc.
    EXPECT_EQ(first.pixelColor(qRound(0.82 * 320), qRound(0.28 * 0.62 * 200)), moon);
}

TEST_F(WhereIsGameControllerTest, AReviewAsksEachWordOnceInASceneOfItsOwnThemeThenEnds)
{
    GameConfig config;
    config.themeId = "farm";
    config.size = 6;
    config.endsAfterReward = true;
    config.reviewItemIds = {"crab", "cow", "ghost", "whale"}; // ghost: in no theme
    auto game = std::make_unique<WhereIsGameController>(*registry, "it");
    bool closed = false;
    // Connected before start(), so a close request cannot be missed however early it comes.
    QObject::connect(game.get(), &GameController::closeRequested, [&] { closed = true; });
    game->setGameConfig(config);
    game->setPace(0.05);
    game->setArea(QSizeF(800, 500));
    game->start();

    const QStringList sea{"fish", "duck", "crab", "whale"};
    const QStringList farm{"cat", "dog", "cow", "duck", "hen", "owl", "pig", "horse", "unicorn"};
    // The scene is the asked size cut to what the theme has: six are asked for, the sea has four
    // words and shows 4, the farm has nine and shows 6. Four ids make three rounds because the
    // ghost is passed over.
    const struct {
        const char* target;
        qsizetype scene;
        const QStringList& theme;
    } rounds[] = {{"crab", 4, sea}, {"cow", 6, farm}, {"whale", 4, sea}};
    int solved = 0;
    for (const auto& round : rounds) {
        waitForRound(*game, solved);
        EXPECT_EQ(game->targetId(), round.target);
        EXPECT_EQ(game->sceneItems().size(), round.scene) << round.target;
        for (const Item& item : game->sceneItems())
            EXPECT_TRUE(round.theme.contains(item.id))
                << round.target << " " << item.id.toStdString();
        // Looked at before each tap, the last one included, so a star given for the first or
        // second word would show here.
        EXPECT_EQ(registry->gameRewards().stars(), 0);
        game->choose(indexOf(*game, true));
        ++solved;
        ASSERT_TRUE(QTest::qWaitFor([&] { return game->solved() == solved; }));
        EXPECT_EQ(boxOf(round.target), 1);
    }
    // Its one star comes after its last word, and the stop closes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }));
    EXPECT_EQ(registry->gameRewards().stars(), 1);
}
