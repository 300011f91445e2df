// Reward ledger: stars and sticker draws, gifts, badges, seeds, garden, missions, write-through
// and the game-side helpers GameRewards and praiseFor.
#include "rewards/RewardService.h"
#include "ServiceTestSupport.h"
#include "rewards/GamePraise.h"
#include "rewards/GameRewards.h"

#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

const QString kid = QStringLiteral("1001");
const QStringList pool{"cat", "dog", "cow", "duck", "hen", "owl", "pig", "horse"};

class RewardTest : public ::testing::Test {
protected:
    // GIVEN the child at this many stars (written straight to the table and loaded).
    void givenStars(int stars, const QString& who = kid)
    {
        db->rewardRows().upsert(RewardRow{who, stars, 0});
        await(rewards.load());
    }

    test::ManualClock clock;
    test::TestDatabase db;
    RewardService rewards{*db, clock.fn(), seededRandom(7)};
};

TEST_F(RewardTest, OneStickerForEveryMultipleOfFivePassed)
{
    const struct {
        int before;
        int granted;
        int stickers;
    } table[] = {
        {0, 0, 0},  {3, -3, 0}, {4, 1, 1}, {3, 3, 1},  {3, 8, 2},  {9, 1, 1},
        {10, 4, 0}, {0, 4, 0},  {0, 5, 1}, {1, 25, 5}, {14, 1, 1}, {15, 1, 0},
    };
    for (const auto& row : table) {
        givenStars(row.before);
        const RewardOutcome outcome = await(rewards.grantStars(kid, row.granted, pool));
        EXPECT_EQ(outcome.stickerIds.size(), row.stickers) << row.before << "+" << row.granted;
        EXPECT_EQ(outcome.hasSurprise(), row.stickers > 0);
        EXPECT_EQ(rewards.stars(kid), row.before + std::max(row.granted, 0));
        EXPECT_EQ(db->rewardRows().where("profile_id", kid).first().starsTotal,
                  row.before + std::max(row.granted, 0));
    }
}

TEST_F(RewardTest, NothingChangesOrIsWrittenForZeroOrNegativeStars)
{
    EXPECT_FALSE(await(rewards.grantStars(kid, 0, pool)).hasSurprise());
    EXPECT_FALSE(await(rewards.grantStars(kid, -3, pool)).hasSurprise());
    EXPECT_EQ(rewards.stars(kid), 0);
    EXPECT_TRUE(db->rewardRows().all().isEmpty());
}

TEST_F(RewardTest, DrawsPreferStickersNotOwnedYet)
{
    const QStringList three{"a", "b", "c"};
    const auto outcome = await(rewards.grantStars(kid, 15, three));
    EXPECT_EQ(QSet<QString>(outcome.stickerIds.cbegin(), outcome.stickerIds.cend()),
              (QSet<QString>{"a", "b", "c"}));
    // All owned once: the next draw gives one of them again.
    const auto again = await(rewards.grantStars(kid, 5, three));
    ASSERT_EQ(again.stickerIds.size(), 1);
    EXPECT_TRUE(three.contains(again.stickerIds.first()));
    EXPECT_EQ(rewards.stickers(kid).value(again.stickerIds.first()), 2);
    const auto row = db->stickerRows().where("sticker_id", again.stickerIds.first()).first();
    EXPECT_EQ(row.count, 2);
    EXPECT_EQ(row.obtainedAt, clock.now);
}

TEST_F(RewardTest, TheRandomSourceChoosesAmongCandidatesInPoolOrder)
{
    // A source that always answers the last index: the last unowned pool id each time.
    RewardService last{*db, clock.fn(), [](qsizetype bound) { return bound - 1; }};
    await(last.addSticker(kid, "horse"));
    EXPECT_EQ(await(last.grantStars(kid, 10, pool)).stickerIds, (QStringList{"pig", "owl"}));
}

TEST_F(RewardTest, AnEmptyPoolStillAddsStars)
{
    const auto outcome = await(rewards.grantStars(kid, 7, {}));
    EXPECT_FALSE(outcome.hasSurprise());
    EXPECT_EQ(rewards.stars(kid), 7);
    EXPECT_TRUE(rewards.stickers(kid).isEmpty());
}

TEST_F(RewardTest, GiftingNeverGivesAwayTheLastCopy)
{
    await(rewards.addSticker(kid, "cat"));
    EXPECT_FALSE(await(rewards.giftSticker(kid, "cat")));
    EXPECT_EQ(rewards.stickers(kid).value("cat"), 1);
    EXPECT_FALSE(await(rewards.giftSticker(kid, "dog")));
    EXPECT_FALSE(rewards.stickers(kid).contains("dog"));

    await(rewards.addSticker(kid, "cat"));
    await(rewards.addSticker(kid, "cat"));
    EXPECT_TRUE(await(rewards.giftSticker(kid, "cat")));
    EXPECT_EQ(rewards.stickers(kid).value("cat"), 2);
    EXPECT_EQ(db->stickerRows().all().first().count, 2);
}

TEST_F(RewardTest, WordBadgeThresholds)
{
    const struct {
        int learned;
        QStringList awarded;
    } table[] = {
        {9, {}},  {10, {"words_10"}},   {49, {}},  {55, {"words_50"}},
        {55, {}}, {100, {"words_100"}}, {150, {}},
    };
    for (const auto& row : table)
        EXPECT_EQ(await(rewards.checkWordBadges(kid, row.learned)), row.awarded) << row.learned;

    RewardService other{*db, clock.fn(), seededRandom(1)};
    EXPECT_EQ(await(other.checkWordBadges("1002", 55)), (QStringList{"words_10", "words_50"}));
    EXPECT_EQ(await(other.checkWordBadges("1002", 55)), QStringList{});
    EXPECT_EQ(rewards.badges(kid), (QSet<QString>{"words_10", "words_50", "words_100"}));
    EXPECT_EQ(db->badgeRows().where("profile_id", kid).size(), 3);
}

TEST_F(RewardTest, AwardBadgeRecordsEachBadgeOnce)
{
    EXPECT_TRUE(await(rewards.awardBadge(kid, badges::firstSong)));
    EXPECT_FALSE(await(rewards.awardBadge(kid, badges::firstSong)));
    EXPECT_EQ(db->badgeRows().all().size(), 1);
}

TEST_F(RewardTest, SeedsGrowOneAtATimeAndKeepStars)
{
    givenStars(4);
    await(rewards.grantSeed(kid));
    await(rewards.grantSeed(kid));
    EXPECT_EQ(rewards.seeds(kid), 2);
    EXPECT_EQ(rewards.stars(kid), 4);
    const RewardRow row = db->rewardRows().all().first();
    EXPECT_EQ(row.seedsTotal, 2);
    EXPECT_EQ(row.starsTotal, 4);
}

TEST_F(RewardTest, AWordIsPlantedOnceInSlotOrder)
{
    EXPECT_TRUE(await(rewards.plant(kid, "cat")));
    clock.advanceSecs(10);
    EXPECT_TRUE(await(rewards.plant(kid, "dog")));
    EXPECT_FALSE(await(rewards.plant(kid, "cat")));
    EXPECT_TRUE(await(rewards.plant(kid, "cow")));
    const auto garden = rewards.garden(kid);
    ASSERT_EQ(garden.size(), 3);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(garden.at(slot).slot, slot);
    EXPECT_EQ(garden.at(1).plantItemId, "dog");
    EXPECT_EQ(garden.at(1).plantedAt, clock.now);
    EXPECT_EQ(db->gardenRows().all().size(), 3);
    EXPECT_EQ(rewards.seeds(kid), 0); // planting does not use seeds
}

TEST_F(RewardTest, APlantAfterAGapInTheStoredSlotsTakesTheNextFreeSlot)
{
    // GIVEN slots 0 and 2 on disk (the write of slot 1 failed earlier).
    db->gardenRows().upsert(GardenRow{kid, 0, "cat", clock.now});
    db->gardenRows().upsert(GardenRow{kid, 2, "cow", clock.now});
    await(rewards.load());
    EXPECT_TRUE(await(rewards.plant(kid, "dog")));
    QMap<int, QString> stored;
    for (const auto& row : db->gardenRows().all())
        stored.insert(row.slot, row.plantItemId);
    EXPECT_EQ(stored, (QMap<int, QString>{{0, "cat"}, {2, "cow"}, {3, "dog"}}));
}

TEST_F(RewardTest, TheTenthDifferentMissionAwardsTheMissionBadge)
{
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(
            await(rewards.completeMission(kid, QStringLiteral("m%1").arg(i), "a-1", "")).isEmpty());
    // Repeating a mission replaces its row and still counts once.
    EXPECT_TRUE(await(rewards.completeMission(kid, "m1", "a-2", "2001")).isEmpty());
    EXPECT_EQ(await(rewards.missionsDone(kid)), 9);
    EXPECT_EQ(await(rewards.completeMission(kid, "m10", "a-2", "")), QStringList{"missions_10"});
    EXPECT_EQ(await(rewards.completeMission(kid, "m11", "a-2", "")), QStringList{});
    EXPECT_EQ(await(rewards.missionsDone(kid)), 11);
    EXPECT_EQ(await(rewards.missionsDone("1002")), 0);
}

TEST_F(RewardTest, MissionHistoryIsNewestFirstWithTheAdult)
{
    await(rewards.completeMission(kid, "m1", "a-1", ""));
    clock.advanceSecs(60);
    await(rewards.completeMission(kid, "m2", "a-1", "2001"));
    clock.advanceSecs(60);
    await(rewards.completeMission(kid, "m3", "a-2", ""));
    const auto history = await(rewards.missionHistory(kid));
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(history.at(0).missionId, "m3");
    EXPECT_EQ(history.at(1).adultId, QString("2001"));
    EXPECT_FALSE(history.at(2).adultId.has_value());
}

TEST_F(RewardTest, ProfilesNeverMix)
{
    await(rewards.grantStars(kid, 5, pool));
    await(rewards.grantStars("anonimo", 2, pool));
    await(rewards.grantSeed("anonimo"));
    await(rewards.plant("anonimo", "cat"));
    EXPECT_EQ(rewards.stars(kid), 5);
    EXPECT_EQ(rewards.stars("anonimo"), 2);
    EXPECT_EQ(rewards.seeds(kid), 0);
    EXPECT_TRUE(rewards.garden(kid).isEmpty());
    EXPECT_TRUE(rewards.stickers("anonimo").isEmpty());
    EXPECT_EQ(rewards.stars("1002"), 0);
}

// A write the database refuses reaches the caller, and memory (with the counters on screen)
// goes back to what is stored: nothing looks earned, given or done that a restart would undo.
TEST_F(RewardTest, ARefusedWriteReachesTheCallerWithMemoryAsStored)
{
    givenStars(3);
    await(rewards.addSticker(kid, "cat"));
    await(rewards.addSticker(kid, "cat"));
    const QMap<QString, int> stickers{{"cat", 2}};
    QStringList told;
    rewards.setChangeListener([&](const QString& who) { told.append(who); });
    ASSERT_TRUE(test::refuseWrites(*db));

    EXPECT_THROW(await(rewards.grantStars(kid, 5, pool)), DbError);
    EXPECT_THROW(await(rewards.addSticker(kid, "dog")), DbError);
    EXPECT_THROW(await(rewards.giftSticker(kid, "cat")), DbError);
    EXPECT_THROW(await(rewards.grantSeed(kid)), DbError);
    EXPECT_THROW(await(rewards.plant(kid, "cat")), DbError);
    EXPECT_THROW(await(rewards.awardBadge(kid, "follow_5")), DbError);
    EXPECT_THROW(await(rewards.completeMission(kid, "m1", "a-1", "", 2, pool)), DbError);
    EXPECT_EQ(rewards.stars(kid), 3);
    EXPECT_EQ(rewards.stickers(kid), stickers);
    EXPECT_EQ(rewards.seeds(kid), 0);
    EXPECT_TRUE(rewards.garden(kid).isEmpty());
    EXPECT_TRUE(rewards.badges(kid).isEmpty());
    EXPECT_EQ(await(rewards.missionsDone(kid)), 0);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), kid); // told again after the undo, so the screens follow

    db.breakIt();
    EXPECT_THROW(await(rewards.grantStars(kid, 5, pool)), DbError);
    EXPECT_EQ(rewards.stars(kid), 3);
    EXPECT_THROW(await(rewards.missionsDone(kid)), DbError);
}

// Stars, the sticker they draw and a mission's record land together or not at all.
TEST_F(RewardTest, StarsAndWhatTheyBringAreStoredTogether)
{
    givenStars(3);
    ASSERT_TRUE(test::refuseWrites(*db, QStringLiteral("sticker_rows")));
    EXPECT_THROW(await(rewards.grantStars(kid, 2, pool)), DbError);
    EXPECT_EQ(rewards.stars(kid), 3);
    EXPECT_EQ(db->rewardRows().where("profile_id", kid).first().starsTotal, 3);
    EXPECT_THROW(await(rewards.completeMission(kid, "m1", "a-1", "", 2, pool)), DbError);
    EXPECT_EQ(db->missionDoneRows().all().size(), 0);
    EXPECT_EQ(rewards.stars(kid), 3);

    // Below the next multiple of five no sticker is drawn: the mission and its stars land.
    givenStars(0);
    EXPECT_TRUE(await(rewards.completeMission(kid, "m1", "a-1", "", 2, pool)).isEmpty());
    EXPECT_EQ(await(rewards.missionsDone(kid)), 1);
    EXPECT_EQ(rewards.stars(kid), 2);
    EXPECT_EQ(db->rewardRows().where("profile_id", kid).first().starsTotal, 2);
}

TEST_F(RewardTest, StoredStickerCountsBelowOneAreIgnoredWithOneLogLine)
{
    const QDateTime when = clock.now;
    db->stickerRows().upsert(StickerRow{kid, "cat", 2, when});
    db->stickerRows().upsert(StickerRow{kid, "dog", 0, when});
    db->stickerRows().upsert(StickerRow{kid, "cow", -3, when});
    test::LogCapture log;
    await(rewards.load());
    EXPECT_EQ(rewards.stickers(kid), (QMap<QString, int>{{"cat", 2}}));
    EXPECT_EQ(log.count(QStringLiteral("RewardService: adesivi con quantità non valida ignorati")),
              1);
}

TEST_F(RewardTest, ARestartFindsEverythingAgain)
{
    await(rewards.grantStars(kid, 11, pool));
    await(rewards.grantSeed(kid));
    await(rewards.addSticker(kid, "cat"));
    await(rewards.awardBadge(kid, badges::follow5));
    await(rewards.plant(kid, "dog"));
    await(rewards.plant(kid, "cow"));
    const auto stickers = rewards.stickers(kid);

    db.reopen();
    RewardService restarted{*db, clock.fn(), seededRandom(3)};
    await(restarted.load());
    EXPECT_EQ(restarted.stars(kid), 11);
    EXPECT_EQ(restarted.seeds(kid), 1);
    EXPECT_EQ(restarted.stickers(kid), stickers);
    EXPECT_EQ(restarted.badges(kid), QSet<QString>{"follow_5"});
    ASSERT_EQ(restarted.garden(kid).size(), 2);
    EXPECT_EQ(restarted.garden(kid).at(1).plantItemId, "cow");
}

// ---- GameRewards and praise ---------------------------------------------------------------

TEST(GameRewards, GrantsToItsChildFromAllBuiltInItems)
{
    test::ManualClock clock;
    test::TestDatabase db;
    test::TestContent content;
    auto repository = content.load();
    auto rewards = std::make_shared<RewardService>(*db, clock.fn(), seededRandom(5));
    GameRewards game{rewards, repository, kid};

    const RewardOutcome outcome = await(game.grantStars(10));
    ASSERT_EQ(outcome.stickerIds.size(), 2);
    for (const auto& id : outcome.stickerIds)
        EXPECT_TRUE(repository->allItemIds().contains(id)) << id.toStdString();
    await(rewards->addSticker(kid, outcome.stickerIds.first()));
    await(rewards->addSticker(kid, outcome.stickerIds.first()));
    await(rewards->grantSeed(kid));
    EXPECT_EQ(game.stars(), 10);
    EXPECT_EQ(game.seeds(), 1);
    EXPECT_EQ(game.stickerCount(), 4);
    EXPECT_EQ(GameRewards(rewards, repository, "anonimo").stars(), 0);
}

TEST(GamePraise, SentencesInBothLanguages)
{
    const struct {
        GamePraise praise;
        const char* en;
        const char* it;
    } table[] = {
        {GamePraise::memory, "You found every pair!", "Hai trovato tutte le coppie!"},
        {GamePraise::whereIs, "You looked and you found it!", "L'hai cercato e l'hai trovato!"},
        {GamePraise::missing, "You spotted what was missing!", "Hai visto che cosa mancava!"},
        {GamePraise::follow, "You followed the whole line!", "Hai seguito tutta la fila!"},
        {GamePraise::simonSays, "You listened and you did it!", "Hai ascoltato e hai fatto!"},
        {GamePraise::basket, "You put everything in its place!",
         "Hai messo ogni cosa al suo posto!"},
        {GamePraise::repeat, "You said the whole word!", "Hai ripetuto tutta la parola!"},
        {GamePraise::song, "You played it to the end!", "Hai suonato fino in fondo!"},
    };
    ASSERT_EQ(std::size(table), std::size(allGamePraises));
    for (const auto& row : table) {
        EXPECT_EQ(praiseFor("en", row.praise), QString::fromUtf8(row.en));
        EXPECT_EQ(praiseFor("it", row.praise), QString::fromUtf8(row.it));
        EXPECT_EQ(praiseFor("en", row.praise, true), "You tried again and it worked!");
        EXPECT_EQ(praiseFor("it", row.praise, true),
                  QString::fromUtf8("Ci hai riprovato e ti è venuta!"));
    }
    EXPECT_EQ(praiseFor("de", GamePraise::song), "You played it to the end!");
    EXPECT_EQ(gamePraiseName(GamePraise::simonSays), "simonSays");
}

} // namespace

TEST_F(RewardTest, EveryChangeTellsTheListenerWhoseRewardsMoved)
{
    QStringList told;
    rewards.setChangeListener([&](const QString& who) { told.append(who); });
    await(rewards.grantStars(kid, 5, pool)); // stars, then the sticker drawn
    await(rewards.grantSeed(kid));
    await(rewards.awardBadge(kid, QStringLiteral("first_steps")));
    await(rewards.plant(kid, pool.first()));
    await(rewards.plant(kid, pool.first())); // already planted: no change
    EXPECT_EQ(told, QStringList(5, kid));
    told.clear();
    await(rewards.load());
    EXPECT_EQ(told, QStringList{QString()});
}

TEST_F(RewardTest, AListenerThatReloadsTheLedgerMidStickerLosesNoCount)
{
    await(rewards.addSticker(kid, "cat"));
    bool reloaded = false;
    rewards.setChangeListener([&](const QString&) {
        if (!std::exchange(reloaded, true))
            await(rewards.load()); // screen code runs synchronously inside the change
    });
    await(rewards.addSticker(kid, "cat"));
    ASSERT_EQ(db->stickerRows().all().size(), 1);
    EXPECT_EQ(db->stickerRows().all().first().count, 2);
}
