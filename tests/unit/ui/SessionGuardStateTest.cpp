// What a guarded screen shows over itself once the time is over: the corner cat on busy
// routes, the good-night screen elsewhere, checked again on ticks, restarts and redraws.
#include "app/session/SessionGuardState.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

struct Given {
    Given()
    {
        timer.build();
        guard.setTimer(&timer);
    }
    void playFor(int minutes) { now = now.addSecs(minutes * 60); }

    QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(18, 0), Qt::LocalTime);
    std::optional<int> limit = 10;
    SessionTimer timer{[this] { return now; }, [this] { return limit; }};
    SessionGuardState guard;
};

} // namespace

TEST(SessionGuardState, CoversByRouteOnceTheTimeIsOver)
{
    struct Case {
        const char* path;
        int playedMinutes;
        bool cat;
        bool goodNight;
    };
    const Case cases[] = {
        {"/", 9, false, false},
        {"/", 10, false, true},
        {"/album", 10, false, true},
        {"/parents", 10, false, true},
        {"/games/memory", 9, false, false},
        {"/games/memory", 10, true, false},
        {"/games", 10, true, false},
        {"/music/piano", 10, true, false},
        {"/adventure", 10, true, false},
    };
    for (const auto& c : cases) {
        Given given;
        given.guard.setPath(QString::fromLatin1(c.path));
        given.playFor(c.playedMinutes);
        given.timer.tick();
        EXPECT_EQ(given.guard.sleepingCat(), c.cat) << c.path << " " << c.playedMinutes;
        EXPECT_EQ(given.guard.goodNight(), c.goodNight) << c.path << " " << c.playedMinutes;
    }
}

TEST(SessionGuardState, WaitsForTheNextCheck)
{
    Given given;
    given.guard.setPath(QStringLiteral("/"));
    given.playFor(10);
    EXPECT_FALSE(given.guard.goodNight()) << "no check yet";

    given.guard.recheck(); // the screen drawn again
    EXPECT_TRUE(given.guard.goodNight());
}

TEST(SessionGuardState, LeavingAGameAfterTheLimitShowsTheGoodNightScreen)
{
    Given given;
    given.guard.setPath(QStringLiteral("/games/memory"));
    given.playFor(12);
    given.timer.tick();
    ASSERT_TRUE(given.guard.sleepingCat());
    QSignalSpy cover(&given.guard, &SessionGuardState::coverChanged);

    given.guard.setPath(QStringLiteral("/"));

    EXPECT_FALSE(cover.isEmpty());
    EXPECT_FALSE(given.guard.sleepingCat());
    EXPECT_TRUE(given.guard.goodNight());
}

TEST(SessionGuardState, ARestartLiftsTheCoverAtOnce)
{
    Given given;
    given.guard.setPath(QStringLiteral("/"));
    given.playFor(10);
    given.timer.tick();
    ASSERT_TRUE(given.guard.goodNight());

    given.timer.restart();

    EXPECT_FALSE(given.guard.goodNight());
    given.playFor(9);
    given.timer.tick();
    EXPECT_FALSE(given.guard.goodNight());
    given.playFor(1);
    given.timer.tick();
    EXPECT_TRUE(given.guard.goodNight()) << "a full new period, then over again";
}

TEST(SessionGuardState, NoLimitNeverCovers)
{
    Given given;
    given.limit = std::nullopt;
    given.guard.setPath(QStringLiteral("/"));
    given.playFor(600);
    given.timer.tick();
    EXPECT_FALSE(given.guard.over());
    EXPECT_FALSE(given.guard.goodNight());
}

TEST(SessionGuardState, WithoutATimerNothingIsCovered)
{
    SessionGuardState guard;
    guard.setPath(QStringLiteral("/"));
    guard.recheck();
    EXPECT_FALSE(guard.over());
    EXPECT_FALSE(guard.goodNight());
}
