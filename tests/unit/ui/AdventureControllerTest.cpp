// The adventure screen's view model on a real registry with silent engines: the plan from the
// child's week, only the current stop opening, a stop done however its page is closed (a game
// left early too), the mission card, and finishing: the counter, two stars, the badge from the
// seventh adventure, reduced motion without the burst but with the rest.
#include "features/adventure/AdventureController.h"
#include "db/AppDatabase.h"
#include "preferences/Preferences.h"
#include "rewards/GameRewards.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

class AdventureControllerTest : public test::GameRegistryFixture {
protected:
    void SetUp() override
    {
        GameRegistryFixture::SetUp();
        registry->familyNotifier().upsert(test::child(kid, AgeBand::a23));
        registry->router().go(QStringLiteral("/"));
    }

    QStringList kinds(const AdventureController& adventure) const
    {
        QStringList names;
        for (const AdventureStop& stop : adventure.plan())
            names.append(adventureStopKindName(stop.kind));
        return names;
    }
    // Opens the current stop and closes whatever it opened, as its game does after its reward.
    void doCurrentStop(AdventureController& adventure)
    {
        const int index = adventure.current();
        adventure.openStop(index);
        if (!adventure.missionCard().isEmpty())
            adventure.closeMission();
        else if (registry->router().depth() > 1)
            registry->router().pop(QStringLiteral("rewarded"));
    }
    void finishOne(AdventureController& adventure)
    {
        adventure.makePlan();
        for (int i = 0; i < adventure.total(); ++i)
            doCurrentStop(adventure);
        ASSERT_TRUE(adventure.finished());
        // A sticker won on the way is looked at, as the child would.
        QTest::qWait(50);
        if (adventure.surprise()->isOpen())
            adventure.surprise()->close();
    }
    qint64 counter() const
    {
        return registry->sharedPreferences().getInt(AdventurePlan::counterKey(kid)).value_or(0);
    }

    const QString kid = QStringLiteral("k1");
};

TEST_F(AdventureControllerTest, PlansFromTheChildsWeekWithItsSongAndNoRoomForTheMission)
{
    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    ASSERT_EQ(adventure.total(), 3);
    EXPECT_EQ(kinds(adventure).mid(1), (QStringList{"whereIs", "song"}));
    // A game keeps the name the games menu gives it.
    EXPECT_EQ(adventure.stops().value(1).toMap().value("label").toString(),
              QStringLiteral("Where is it?"));
    EXPECT_EQ(adventure.plan().first().config->themeId, QStringLiteral("farm"));
    EXPECT_EQ(adventure.current(), 0);
    EXPECT_EQ(adventure.bannerText(), QStringLiteral("Week 1: Farm"));
}

TEST_F(AdventureControllerTest, OnlyTheCurrentStopOpensAndOnlyItsRewardCountsItDone)
{
    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    adventure.openStop(1);
    adventure.openStop(5);
    EXPECT_EQ(registry->router().depth(), 1);

    adventure.openStop(0);
    EXPECT_EQ(registry->router().depth(), 2);
    EXPECT_EQ(registry->router().stack().last().value("page").toString(),
              AdventureController::gamePageOf(adventure.plan().first().kind));
    adventure.openStop(0); // already open: nothing more
    EXPECT_EQ(registry->router().depth(), 2);
    EXPECT_EQ(adventure.current(), 0);

    registry->router().pop(); // the back button in the middle of the game, before any reward
    EXPECT_EQ(adventure.current(), 0);
    EXPECT_EQ(adventure.stops()[0].toMap().value("state").toString(), QStringLiteral("current"));

    // Its star granted, then back before the game closed itself: done all the same.
    adventure.openStop(0);
    await(registry->gameRewards().grantStars(1));
    registry->router().pop();
    EXPECT_EQ(adventure.current(), 1);
    const QVariantList stops = adventure.stops();
    EXPECT_EQ(stops[0].toMap().value("state").toString(), QStringLiteral("done"));
    EXPECT_EQ(stops[1].toMap().value("state").toString(), QStringLiteral("current"));
    EXPECT_EQ(stops[2].toMap().value("state").toString(), QStringLiteral("todo"));
}

TEST_F(AdventureControllerTest, TheMissionCardShowsItsMissionAndClosingItCompletesTheStop)
{
    registry->familyNotifier().upsert(test::child(kid, AgeBand::a45));
    registry->settingsNotifier().setReduceMotion(true);
    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    ASSERT_EQ(kinds(adventure).mid(1), (QStringList{"whereIs", "basket", "song", "mission"}));
    for (int i = 0; i < 4; ++i)
        doCurrentStop(adventure);
    adventure.openStop(4);
    EXPECT_EQ(adventure.missionCard().value("icon").toString(), QStringLiteral("👋"));
    // The grown-up reads it in the interface language.
    EXPECT_EQ(adventure.missionCard().value("description").toString(), QStringLiteral("Say hello"));
    adventure.closeMission();
    EXPECT_TRUE(adventure.missionCard().isEmpty());
    EXPECT_TRUE(adventure.finished());
}

TEST_F(AdventureControllerTest, FinishingCountsGrantsTwoStarsAndTheBadgeFromTheSeventh)
{
    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    QSignalSpy bursts(&adventure, &AdventureController::celebrate);
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE(round);
        clock.advanceDays(1); // one adventure a day counts
        finishOne(adventure);
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter() == round; }, 2000));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return registry->gameRewards().stars() == 2 * round; }, 2000));
        const bool badge =
            registry->rewardService().badges(kid).contains(AdventureController::badgeId);
        EXPECT_EQ(badge, round >= 7);
    }
    EXPECT_EQ(bursts.count(), 8);
}

TEST_F(AdventureControllerTest, TheDaysAdventureIsKeptAcrossLeavingAndARestartUntilTomorrow)
{
    QList<AdventureStop> plan;
    {
        AdventureController adventure;
        adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
        plan = adventure.plan();
        doCurrentStop(adventure);
        EXPECT_EQ(adventure.current(), 1);
    }
    // Back on the screen (or after a restart: the day is in the preferences).
    AdventureController again;
    again.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    EXPECT_EQ(again.plan(), plan);
    EXPECT_EQ(again.current(), 1);
    for (int i = 1; i < again.total(); ++i)
        doCurrentStop(again);
    ASSERT_TRUE(again.finished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() == 1; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return registry->gameRewards().stars() == 2; }, 2000));
    if (again.surprise()->isOpen())
        again.surprise()->close();

    {
        AdventureController finished;
        finished.attach(ScreenServices::of(*registry), QStringLiteral("en"));
        EXPECT_TRUE(finished.finished()); // "Adventure complete!" until tomorrow
        // Played again the same day: not counted twice.
        finishOne(finished);
        QTest::qWait(100);
        EXPECT_EQ(counter(), 1);
        EXPECT_EQ(registry->gameRewards().stars(), 2);
    }

    clock.advanceDays(1);
    AdventureController tomorrow;
    tomorrow.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    EXPECT_FALSE(tomorrow.finished());
    EXPECT_EQ(tomorrow.current(), 0);

    // A stored day that cannot be read gives a new plan.
    registry->sharedPreferences().setString(AdventurePlan::dayKey(kid), QStringLiteral("{oops"));
    AdventureController damaged;
    damaged.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    EXPECT_EQ(damaged.current(), 0);
    EXPECT_FALSE(damaged.plan().isEmpty());
}

TEST_F(AdventureControllerTest, AMissionDoneInTheAdventureIsRecordedWithTheGrownUpOnce)
{
    registry->familyNotifier().upsert(test::child(kid, AgeBand::a45));
    registry->familyNotifier().upsert(test::adult("mum", "Mamma"));
    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    EXPECT_FALSE(adventure.asksWhoHelped()); // one grown-up: it was them
    for (int i = 0; i < 4; ++i)
        doCurrentStop(adventure);
    adventure.openStop(4);
    const QString missionId = adventure.plan().at(4).missionId.value_or(QString());
    adventure.closeMission();
    const auto done = [&] {
        return registry->appDatabase().missionDoneRows().where(QStringLiteral("profile_id"), kid);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return done().size() == 1; }, 2000));
    EXPECT_EQ(done().first().missionId, missionId);
    EXPECT_EQ(done().first().adultId, std::optional<QString>(QStringLiteral("mum")));

    // Another adventure the same day with the same mission: still one record.
    finishOne(adventure);
    QTest::qWait(100);
    EXPECT_EQ(done().size(), 1);

    registry->familyNotifier().upsert(test::adult("dad", "Papà"));
    EXPECT_TRUE(adventure.asksWhoHelped());
}

TEST_F(AdventureControllerTest, ReducedMotionFinishesWithoutTheBurstButWithTheStars)
{
    registry->settingsNotifier().setReduceMotion(true);
    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    QSignalSpy bursts(&adventure, &AdventureController::celebrate);
    finishOne(adventure);
    EXPECT_TRUE(QTest::qWaitFor([&] { return registry->gameRewards().stars() == 2; }, 2000));
    EXPECT_EQ(bursts.count(), 0);
    EXPECT_EQ(counter(), 1);
}

TEST_F(AdventureControllerTest, WithoutAChildThePlanIsForFourAndFiveYearOldsOfNobody)
{
    registry->familyNotifier().remove(kid);
    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    EXPECT_EQ(adventure.total(), 5);
    EXPECT_EQ(adventure.plan().first().config->ageBand, AgeBand::a45);
}

} // namespace

TEST_F(AdventureControllerTest, TheEndsStickerWaitsForThePathToBeBackOnTop)
{
    // Three stars already: the adventure's two draw a sticker.
    await(registry->rewardService().grantStars(kid, 3, {"cat"}));
    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    adventure.makePlan();
    for (int i = 0; i + 1 < adventure.total(); ++i)
        doCurrentStop(adventure);

    // The last stop closes while its screen still slides away over the path.
    adventure.setShown(false);
    doCurrentStop(adventure);
    ASSERT_TRUE(adventure.finished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return registry->gameRewards().stars() == 5; }, 2000));
    QTest::qWait(100);
    EXPECT_FALSE(adventure.surprise()->isOpen());
    adventure.setShown(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return adventure.surprise()->isOpen(); }, 2000));
}

// A disk that refuses the end's stars keeps its badge (the seventh adventure) and its week's
// move: each of the end's writes stands on its own.
TEST_F(AdventureControllerTest, StarsTheDiskRefusesCostNeitherTheBadgeNorTheWeek)
{
    registry->sharedPreferences().setInt(AdventurePlan::counterKey(kid), 6);
    const QString lang = localeCode(registry->settings().targetLanguage);
    for (const char* item : {"cat", "dog"})
        registry->appDatabase().wordProgressRows().upsert(
            WordProgressRow{kid, QString::fromLatin1(item), lang, CurriculumService::recognisedBox,
                            clock.now, clock.now, 0});
    await(registry->srsService().load());
    ASSERT_TRUE(test::refuseWrites(registry->appDatabase(), QStringLiteral("reward_rows")));

    AdventureController adventure;
    adventure.attach(ScreenServices::of(*registry), QStringLiteral("en"));
    finishOne(adventure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() == 7; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return registry->rewardService().badges(kid).contains(AdventureController::badgeId);
        },
        2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return registry->curriculumService().currentWeek(kid)->id == "a-2"; }, 2000));
    EXPECT_EQ(registry->rewardService().stars(kid), 0);
}
