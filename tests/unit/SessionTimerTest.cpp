// The play-time limit: whole minutes against the limit, the timer's tick and restart, the
// registry entry, and which routes are busy.
#include "session/SessionTimer.h"
#include "providers/Registry.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

const QDateTime start(QDate(2024, 3, 4), QTime(10, 0, 0), Qt::LocalTime);

QDateTime after(qint64 msecs)
{
    return start.addMSecs(msecs);
}

// A clock and a limit that only change when the test says so.
struct Given {
    QDateTime now = start;
    std::optional<int> minutes;
    SessionTimer timer{[this] { return now; }, [this] { return minutes; }};
};

} // namespace

TEST(SessionTimerIsOverFor, CountsWholeMinutesAgainstTheLimit)
{
    struct Case {
        const char* name;
        std::optional<int> minutes;
        qint64 elapsedMs;
        bool over;
    };
    const Case cases[] = {
        {"no limit, after a whole day", std::nullopt, 24LL * 3600 * 1000, false},
        {"10 of 10 is over", 10, 10 * 60'000, true},
        {"9:59 of 10 runs", 10, 9 * 60'000 + 59'000, false},
        {"one millisecond short of 10 runs", 10, 10 * 60'000 - 1, false},
        {"10:29 of 10 is over", 10, 10 * 60'000 + 29'000, true},
        {"just started with 1 runs", 1, 0, false},
        {"a minute of 1 is over", 1, 60'000, true},
        {"30 of 30 is over", 30, 30 * 60'000, true},
        {"a clock gone backwards runs", 1, -5 * 60'000, false},
        // A damaged record could hold these; they must not lock every screen for good.
        {"a limit of 0 counts as none", 0, 60'000, false},
        {"a negative limit counts as none", -5, 60'000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionTimer::isOverFor(c.minutes, after(c.elapsedMs), start), c.over) << c.name;
    }
}

TEST(SessionTimerIsOverFor, AnInvalidTimeIsNeverOver)
{
    EXPECT_FALSE(SessionTimer::isOverFor(10, QDateTime(), start));
    EXPECT_FALSE(SessionTimer::isOverFor(10, after(3'600'000), QDateTime()));
}

TEST(SessionTimer, BuildStartsThePeriodAndTheTick)
{
    Given given;
    given.timer.build();

    EXPECT_EQ(given.timer.state(), (SessionState{start, std::nullopt}));
    EXPECT_TRUE(given.timer.ticking());
    given.timer.dispose();
    EXPECT_FALSE(given.timer.ticking());
}

TEST(SessionTimer, ReadsTheCurrentLimitAtEachCheck)
{
    Given given;
    given.timer.build();
    given.now = after(12 * 60'000);

    EXPECT_FALSE(given.timer.isOver()) << "no limit";
    given.minutes = 10;
    EXPECT_TRUE(given.timer.isOver()) << "a limit set later counts from the same start";
    given.minutes = 15;
    EXPECT_FALSE(given.timer.isOver());
    given.minutes = std::nullopt;
    EXPECT_FALSE(given.timer.isOver()) << "no limit makes the period run again";
}

TEST(SessionTimer, TheTickNotifiesWatchers)
{
    Given given;
    given.timer.build();
    QSignalSpy changed(&given.timer, &SessionTimer::changed);

    given.minutes = 10;
    given.now = after(10 * 60'000);
    given.timer.tick();

    ASSERT_FALSE(changed.isEmpty());
    EXPECT_TRUE(given.timer.isOver());
}

TEST(SessionTimer, RestartPublishesAFullNewPeriod)
{
    Given given;
    given.minutes = 10;
    given.timer.build();
    given.now = after(11 * 60'000);
    ASSERT_TRUE(given.timer.isOver());
    QSignalSpy changed(&given.timer, &SessionTimer::changed);

    given.timer.restart();

    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(given.timer.state(), (SessionState{start, after(11 * 60'000)}))
        << "started at is kept";
    struct Case {
        qint64 sinceRestartMs;
        bool over;
    };
    for (const Case c :
         {Case{0, false}, Case{9 * 60'000 + 59'000, false}, Case{10 * 60'000, true}}) {
        given.now = after(11 * 60'000 + c.sinceRestartMs);
        EXPECT_EQ(given.timer.isOver(), c.over) << c.sinceRestartMs << " ms after the restart";
    }
}

TEST(SessionTimer, ARebuildCancelsThePreviousTickAndStartsAgain)
{
    Given given;
    given.timer.build();
    given.timer.restart();
    given.now = after(60'000);

    given.timer.build();

    EXPECT_EQ(given.timer.state(), (SessionState{after(60'000), std::nullopt}));
    EXPECT_TRUE(given.timer.ticking());
}

TEST(SessionTimer, TicksEveryThirtySeconds)
{
    EXPECT_EQ(SessionTimer::tickInterval, std::chrono::seconds(30));
}

TEST(SessionGuardRoutes, GamesMusicAndTheAdventureAreBusy)
{
    struct Case {
        const char* path;
        bool busy;
    };
    const Case cases[] = {
        {"/games", true},
        {"/games/memory", true},
        {"/games/simon-says", true},
        {"/music", true},
        {"/music/songs/twinkle", true},
        {"/adventure", true},
        {"/", false},
        {"/album", false},
        {"/garden", false},
        {"/style", false},
        {"/who", false},
        {"/parents", false},
        {"/parents/themes", false},
        {"/onboarding", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBusy(QString::fromLatin1(c.path)), c.busy) << c.path;
}

TEST(SessionTimerEntry, MadeOnFirstReadOnTheRegistryClockAndReleasedWithIt)
{
    test::TempFolder folder;
    QDateTime now = start;
    auto registry = std::make_unique<Registry>(RegistryOverrides{
        .sharedPreferences = test::temporaryPreferences(folder),
        .documentsFolder = [&folder] { return folder.path(); },
        .clock = [&now] { return now; },
        .assets = std::nullopt,
    });
    registry->settingsNotifier().setSessionMinutes(10);

    SessionTimer& timer = registry->sessionTimer();
    EXPECT_EQ(&timer, &registry->sessionTimer()) << "one instance";
    EXPECT_EQ(timer.state().startedAt, start);
    EXPECT_TRUE(timer.ticking());

    now = after(10 * 60'000);
    EXPECT_TRUE(timer.isOver()) << "the limit comes from the settings";
    registry->settingsNotifier().setSessionMinutes(std::nullopt);
    EXPECT_FALSE(timer.isOver());

    QSignalSpy destroyed(&timer, &QObject::destroyed);
    registry.reset();
    EXPECT_EQ(destroyed.count(), 1);
}
