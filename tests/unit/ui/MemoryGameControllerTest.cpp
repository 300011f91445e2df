// The memory game's controller on a real registry with silent engines, without a window:
// deals, turned cards spoken and recorded, pairs and jingles, turns, the end with its stars,
// praise, celebration and sticker surprise.
#include "features/games/memory/MemoryGameController.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

// Doubles as the profile id by which the reward and sticker rows are looked up and the word
// progress rows are checked.
const QString kAda = QStringLiteral("1001");

ChildProfile ada()
{
    ChildProfile c;
    c.id = kAda;
    c.name = "Ada";
    c.avatarId = "👧";
    return c;
}

// SetUp leaves her out of the family. A test that wants her as a player has to upsert her and put
// her in the session before it deals.
AdultProfile mum()
{
    AdultProfile a;
    a.id = "2002";
    a.name = "Mamma";
    a.avatarId = "👩";
    return a;
}

// Each test gets a fresh registry with Ada as the child. The helpers read the deal from the round,
// so no test depends on where the cards landed.
class MemoryGameControllerTest : public test::GameRegistryFixture {
protected:
    // The base runs first because the lines after it need its registry. Native mode makes a turned
    // card speak one word, which the tests that count spoken words rely on.
    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(ada());
        registry->settingsNotifier().setWordsMode(WordsMode::native);
    }

    // Settings and family must be in place before this call, since it deals at once. The adult's
    // id is in playerIds whether or not she is in the family, so the registry decides if she
    // really plays.
    std::unique_ptr<MemoryGameController> givenGame(const QString& theme, int size,
                                                    PlayMode mode = PlayMode::together)
    {
        GameConfig config;
        config.themeId = theme;
        config.size = size;
        config.playMode = mode;
        config.playerIds = {kAda, mum().id};
        auto game = std::make_unique<MemoryGameController>(*registry, "it");
        game->setGameConfig(config);
        game->deal();
        return game;
    }
    // The index of the other card with the same item, or of a card with another item.
    static int partnerOf(const MemoryGameController& game, int index, bool same)
    {
        // Matched cards are skipped, so the result can still be tapped, but the card at index may
        // itself be matched. With cards A B A B and index 0, same gives 2 and not same gives 1.
        // With no candidate left the result is -1, which callers pass on unchecked.
        const auto& cards = game.round().cards();
        for (int i = 0; i < cards.size(); ++i) {
            if (i != index && (cards[i].item.id == cards[index].item.id) == same &&
                !cards[i].matched)
                return i;
        }
        return -1;
    }
    // Turns every pair, in table order.
    static void playToTheEnd(MemoryGameController& game)
    {
        // On A B A B, i = 0 takes cards 0 and 2, i = 1 takes 1 and 3, and the last two are skipped
        // as matched. No mismatch occurs, so no tap is spent turning cards back.
        for (int i = 0; i < game.cardCount(); ++i) {
            if (game.round().cards()[i].matched)
                continue;
            game.tap(i);
            game.tap(partnerOf(game, i, true));
        }
    }
    // Reads the whole progress table, so a row for another child or language fails here too. The
    // ids are sorted because the deal decides which item is turned first.
    QStringList exposedItems()
    {
        QStringList ids;
        for (const auto& row : registry->appDatabase().wordProgressRows().all()) {
            EXPECT_EQ(row.profileId, kAda);
            EXPECT_EQ(row.lang, "en-GB");
            ids.append(row.itemId);
        }
        ids.sort();
        return ids;
    }
    QStringList jingleNotes() const
    {
        QStringList notes;
        for (const auto& played : audio->plays)
            notes.append(played.name);
        return notes;
    }
};

TEST_F(MemoryGameControllerTest, DealsHalfTheSizeInItemsTwiceEach)
{
    struct Case {
        const char* theme;
        int size;
        int cards;
    };
    // The size is halved rounding down, then limited by what the theme holds: 7 gives 3 items and
    // 6 cards, while duo has only cat and dog, so 6 gives 4 cards. A theme without items and an
    // unknown one both deal nothing.
    const Case cases[] = {{"farm", 8, 8}, {"farm", 16, 16}, {"farm", 7, 6},
                          {"duo", 6, 4},  {"none", 6, 0},   {"nowhere", 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << " " << c.size);
        auto game = givenGame(c.theme, c.size);
        EXPECT_EQ(game->cardCount(), c.cards);
        EXPECT_EQ(game->cards()->rowCount(), c.cards);
        QMap<QString, int> copies;
        for (const auto& card : game->round().cards())
            ++copies[card.item.id];
        for (const int n : copies)
            EXPECT_EQ(n, 2);
    }
}

TEST_F(MemoryGameControllerTest, AnEmptyThemeHasNothingToTapAndNeverFinishes)
{
    auto game = givenGame("none", 6);
    // Attached after the deal, so only changes caused by the taps are counted.
    QSignalSpy changes(game.get(), &MemoryGameController::stateChanged);
    game->tap(0);
    game->tapArea();
    // With no cards, "no unmatched card is left" would hold trivially, so an empty table must not
    // count as a finished game, or it would earn stars.
    EXPECT_FALSE(game->finished());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(registry->gameRewards().stars(), 0);
}

TEST_F(MemoryGameControllerTest, EveryTurnedCardIsRecordedAndSpokenByTheWordsMode)
{
    auto game = givenGame("duo", 4);
    const int first = 0;
    // A card of the other item, so the second tap makes a mismatch and leaves both cards face up.
    const int other = partnerOf(*game, first, false);
    const QString firstId = game->round().cards()[first].item.id;

    game->tap(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.size() == 1; }));
    EXPECT_EQ(tts->spoken.last(), firstId == "cat" ? "gatto" : "cane");
    EXPECT_EQ(exposedItems(), QStringList{firstId});

    game->tap(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.size() == 2; }));
    EXPECT_EQ(exposedItems(), (QStringList{"cat", "dog"}));
    EXPECT_EQ(game->banner(), MemoryGameController::TurnBackBanner);

    // In both languages the target word follows.
    registry->settingsNotifier().setWordsMode(WordsMode::both);
    game->tap(first); // turns the two back, nothing spoken
    game->tap(first);
    // Two words came from the first two turns and two more from this one, hence 4. The mode was
    // changed after the deal, so it is read when a card is turned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tts->spoken.size() == 4; }));
    EXPECT_EQ(tts->spoken.mid(2),
              firstId == "cat" ? QStringList({"gatto", "cat"}) : QStringList({"cane", "dog"}));
}

TEST_F(MemoryGameControllerTest, CardsAreCaptionedWithTheWordsTheChildHears)
{
    const struct {
        WordsMode mode;
        const char* cat;
        const char* dog;
    } cases[] = {
        {WordsMode::native, "gatto", "cane"},
        {WordsMode::target, "cat", "dog"},
        {WordsMode::both, "gatto", "cane"},
    };
    // The mode is set before each deal. In both languages the caption shows the native word alone,
    // although two words are spoken.
    for (const auto& c : cases) {
        registry->settingsNotifier().setWordsMode(c.mode);
        auto game = givenGame("duo", 4);
        const QAbstractItemModel* cards = game->cards();
        ASSERT_EQ(cards->rowCount(), 4);
        for (int i = 0; i < 4; ++i) {
            const QModelIndex at = cards->index(i, 0);
            const bool cat = game->round().cards()[i].item.id == "cat";
            EXPECT_EQ(cards->data(at, MemoryCardModel::WordRole).toString(), cat ? c.cat : c.dog)
                << wordsModeName(c.mode).toStdString();
            // A screen reader keeps the Italian name.
            EXPECT_EQ(cards->data(at, MemoryCardModel::LabelRole).toString(),
                      cat ? "gatto" : "cane");
        }
    }
}

TEST_F(MemoryGameControllerTest, APairPlaysTheJingleAndAThirdTapOnlyTurnsBack)
{
    auto game = givenGame("farm", 8);
    game->tap(0);
    game->tap(partnerOf(*game, 0, true));
    EXPECT_EQ(game->banner(), MemoryGameController::PairBanner);
    // The notes are played over time, so the test waits for all four before comparing their order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return audio->plays.size() == 4; }));
    EXPECT_EQ(jingleNotes(),
              (QStringList{"xylophone_72", "xylophone_76", "xylophone_79", "xylophone_84"}));

    // Card 0 is matched by now, so a is an unmatched card of another item, and b differs from a: a
    // sure mismatch.
    const int a = partnerOf(*game, 0, false);
    const int b = partnerOf(*game, a, false);
    game->tap(a);
    game->tap(b);
    ASSERT_TRUE(game->waiting());
    // Of the 8 cards, 2 are matched and 2 lie face up, so 4 candidates remain. The loop stops at
    // the first.
    int third = -1;
    for (int i = 0; i < game->cardCount() && third < 0; ++i) {
        if (!game->round().cards()[i].faceUp && !game->round().cards()[i].matched)
            third = i;
    }
    ASSERT_GE(third, 0);
    game->tap(third);
    EXPECT_FALSE(game->waiting());
    EXPECT_FALSE(game->round().cards()[third].faceUp);
    EXPECT_FALSE(game->round().cards()[a].faceUp);
    EXPECT_EQ(game->banner(), MemoryGameController::NoBanner);
}

TEST_F(MemoryGameControllerTest, TwoPlayersTakeTurnsWithAScoreEach)
{
    // Both steps come before the deal: she has to be known to the family and present in the
    // session to be counted as a player.
    registry->familyNotifier().upsert(mum());
    registry->familyNotifier().setSessionAdults({mum().id});
    auto game = givenGame("farm", 8, PlayMode::turns);
    ASSERT_EQ(game->players().size(), 2);
    EXPECT_EQ(game->currentPlayerName(), "Ada");

    game->tap(0);
    game->tap(partnerOf(*game, 0, true));
    EXPECT_EQ(game->currentPlayerName(), "Ada"); // a pair keeps the turn
    const int a = partnerOf(*game, 0, false);
    game->tap(a);
    game->tap(partnerOf(*game, a, false));
    // The turn passes only once the mismatched cards are turned back, here by a tap beside the
    // cards.
    game->tapArea();
    EXPECT_EQ(game->currentPlayer(), 1);
    EXPECT_EQ(game->currentPlayerName(), "Mamma");
    const auto players = game->players();
    EXPECT_EQ(players[0].toMap().value("score").toInt(), 1);
    EXPECT_EQ(players[1].toMap().value("score").toInt(), 0);
    EXPECT_EQ(players[1].toMap().value("avatar").toString(), "👩");
}

TEST_F(MemoryGameControllerTest, TakingTurnsAloneIsAOnePlayerGame)
{
    // The config names two players, but the adult is not in the family, so one is left. The player
    // list is then empty, while the round still keeps one score and the turn stays at 0.
    auto game = givenGame("farm", 8, PlayMode::turns);
    EXPECT_TRUE(game->players().isEmpty());
    EXPECT_EQ(game->currentPlayerName(), "");
    const int a = 0;
    game->tap(a);
    game->tap(partnerOf(*game, a, false));
    game->tapArea();
    EXPECT_EQ(game->currentPlayer(), 0);
    EXPECT_EQ(game->round().scores().size(), 1);
}

TEST_F(MemoryGameControllerTest, TheEndGrantsStarsByTheNumberOfCards)
{
    struct Case {
        int size;
        int stars;
    };
    int total = 0;
    // Stars are cards div 8 + 1: 4 and 6 give 1, 12 gives 2, 16 gives 3. The child's total carries
    // over between games, so it runs 1, 2, 4, 7.
    for (const auto& c : {Case{4, 1}, Case{6, 1}, Case{12, 2}, Case{16, 3}}) {
        SCOPED_TRACE(c.size);
        auto game = givenGame("farm", c.size);
        playToTheEnd(*game);
        ASSERT_TRUE(game->finished());
        EXPECT_EQ(game->stars(), c.stars);
        total += c.stars;
        // The game knows its own stars at once, but the grant lands later. Waiting here keeps each
        // game alive until its stars are in the total.
        ASSERT_TRUE(QTest::qWaitFor([&] { return registry->gameRewards().stars() == total; }));
        game->surprise()->close();
    }
    const auto rows = registry->appDatabase().rewardRows().where("profile_id", kAda);
    // Repeated grants add to a single row per child instead of adding rows.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().starsTotal, total);
}

TEST_F(MemoryGameControllerTest, TheEndCelebratesPlaysTheJinglePraisesAndShowsTheSticker)
{
    // Four stars already: the next one draws a sticker.
    await(registry->rewardService().grantStars(kAda, 4, {"cat"}));
    auto game = givenGame("duo", 4);
    // Must be attached before play, as the signal is emitted during the winning tap: the count is
    // checked without any waiting.
    QSignalSpy celebrations(game.get(), &MemoryGameController::celebrate);
    playToTheEnd(*game);

    EXPECT_TRUE(game->finished());
    EXPECT_EQ(celebrations.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->surprise()->isOpen(); }));
    EXPECT_EQ(registry->gameRewards().stars(), 5);
    EXPECT_EQ(registry->gameRewards().stickerCount(), 1);
    EXPECT_EQ(registry->appDatabase().stickerRows().where("profile_id", kAda).size(), 1);
    EXPECT_TRUE(game->surprise()->sticker());
    EXPECT_FALSE(game->surprise()->emoji().isEmpty());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tts->spoken.contains("Hai trovato tutte le coppie!"); }));
    // This note is not in the jingle of a pair (72, 76, 79, 84), so hearing it proves that the
    // closing jingle played.
    ASSERT_TRUE(QTest::qWaitFor([&] { return jingleNotes().contains("xylophone_88"); }));

    game->surprise()->close();
    EXPECT_FALSE(game->surprise()->isOpen());

    // Again: a new deal, nothing matched.
    game->deal();
    EXPECT_FALSE(game->finished());
    EXPECT_EQ(game->cardCount(), 4);
    // These are the stars of the current deal, not the child's total, so a new deal starts from 0.
    EXPECT_EQ(game->stars(), 0);
}

TEST_F(MemoryGameControllerTest, WithReducedMotionThereIsNoBurst)
{
    registry->settingsNotifier().setReduceMotion(true);
    auto game = givenGame("duo", 4);
    QSignalSpy celebrations(game.get(), &MemoryGameController::celebrate);
    playToTheEnd(*game);
    EXPECT_TRUE(game->finished());
    // Checking at once is enough, because a celebration would already have been signalled by the
    // last tap.
    EXPECT_EQ(celebrations.count(), 0);
}

TEST_F(MemoryGameControllerTest, LeavingWithTheSurpriseOpenEndsQuietly)
{
    await(registry->rewardService().grantStars(kAda, 4, {"cat"}));
    auto game = givenGame("duo", 4);
    playToTheEnd(*game);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->surprise()->isOpen(); }));
    game.reset();
    // Runs the event loop so that anything still pending after the controller is gone gets its
    // chance. The total must stay 4 + 1, with nothing lost or granted twice.
    QTest::qWait(50);
    EXPECT_EQ(registry->gameRewards().stars(), 5);
}

TEST_F(MemoryGameControllerTest, TheGridFollowsTheSpaceAndTheDeal)
{
    auto game = givenGame("farm", 12);
    game->setArea(QSizeF(1000, 700));
    // Twelve cards make 4 by 3. A cell is 250 wide but only about 233 high, so the height limits
    // the side to 220, and the margin of 7.7 is 3.5% of that.
    EXPECT_EQ(game->columns(), 4);
    EXPECT_EQ(game->rows(), 3);
    EXPECT_DOUBLE_EQ(game->side(), 220);
    EXPECT_DOUBLE_EQ(game->cardMargin(), 7.7);
    game->setArea(QSizeF(3000, 2000));
    // A cell would now be 750 by about 666, so the side is held by its upper limit of 300 and no
    // longer by the space.
    EXPECT_DOUBLE_EQ(game->side(), 300);
}

TEST_F(MemoryGameControllerTest, TheCardBackIsTheChildsLook)
{
    auto game = givenGame("duo", 4);
    // The test chooses no look for the child, so these are the values a profile gets without one.
    EXPECT_EQ(game->cardBackColor(), QColor(0xEE, 0x4F, 0x78));
    EXPECT_EQ(game->cardBackSymbol(), "🌸");
    EXPECT_EQ(game->cardBackPattern(), "plain");
}

} // namespace
