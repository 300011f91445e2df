// Tasks nobody awaits: they run to their end, and a failure is logged instead of lost.
#include "common/Detached.h"
#include "audio/BoundedWait.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

using namespace lunaroo;
using namespace std::chrono_literals;

namespace {
QCoro::Task<> later(bool* ran, bool fail)
{
    co_await QCoro::sleepFor(5ms);
    *ran = true;
    if (fail)
        throw std::runtime_error("disco pieno");
}
} // namespace

TEST(Detached, RunsToTheEndAndLogsAFailureWithWhatItWasFor)
{
    test::LogCapture log;
    bool fine = false;
    bool failing = false;
    startDetached(later(&fine, false), "Prova: riuscita");
    startDetached(later(&failing, true), "Prova: salvataggio");
    EXPECT_FALSE(fine); // nothing waited for them
    EXPECT_TRUE(QTest::qWaitFor([&] { return fine && failing; }, 1000));
    QTest::qWait(10);
    EXPECT_EQ(log.count(QStringLiteral("Prova: salvataggio: disco pieno")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Prova: riuscita")), 0);
}

// At exit the tasks still asleep get a bounded wait to end, so their frames are freed; one that
// would wait for ever does not hold the exit past the bound.
TEST(Detached, DrainingWaitsForSleepersButNotForEver)
{
    const int before = detachedRunning();
    bool ran = false;
    startDetached(later(&ran, false), "Prova: dormiente");
    EXPECT_EQ(detachedRunning(), before + 1);
    EXPECT_TRUE(drainDetached(2s));
    EXPECT_TRUE(ran);
    EXPECT_EQ(detachedRunning(), before);

    QTimer hour;
    hour.setSingleShot(true);
    hour.start(1h);
    startDetached([](QTimer* timer) -> QCoro::Task<> { co_await timer; }(&hour),
                  "Prova: attesa lunghissima");
    EXPECT_FALSE(drainDetached(30ms));
    EXPECT_EQ(detachedRunning(), before + 1);
    hour.start(0ms);
    EXPECT_TRUE(drainDetached(2s));
}

// At exit a task waiting on a slow engine (an hour's bound here) unwinds at once, before the
// services it uses go; so does one that starts such a wait during the exit.
TEST(Detached, ClosingEndsBoundedWaitsRunningAndNew)
{
    const int before = detachedRunning();
    QTimer hour;
    hour.setSingleShot(true);
    hour.start(1h);
    auto slowEngine = [&hour]() -> QCoro::Task<> { co_await &hour; };
    std::vector<bool> timedOut;
    auto task = [&]() -> QCoro::Task<> {
        timedOut.push_back(!co_await within(slowEngine(), 1h));
        timedOut.push_back(!co_await within(slowEngine(), 1h)); // begins while closing
    };
    startDetached(task(), "Prova: motore lento");
    EXPECT_FALSE(drainDetached(30ms));

    QElapsedTimer clock;
    clock.start();
    {
        const BoundedWaitsClosed closing;
        EXPECT_TRUE(drainDetached(2s));
    }
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(timedOut, (std::vector<bool>{true, true}));
    EXPECT_EQ(detachedRunning(), before);

    // Once the exit's scope ends, bounded waits wait again.
    bool ran = false;
    std::optional<bool> finishedInTime;
    auto after = [&]() -> QCoro::Task<> {
        finishedInTime = (co_await within(later(&ran, false), 1s)).has_value();
    };
    startDetached(after(), "Prova: dopo");
    EXPECT_TRUE(drainDetached(2s));
    EXPECT_EQ(finishedInTime, std::optional<bool>(true));

    // The slow engine answers after all: its late answer has nowhere to go and frees its frames.
    hour.start(0ms);
    QTest::qWait(20);
}
