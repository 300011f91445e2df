// One copy of the app per user: the first start keeps the lock, a second one finds it taken,
// asks the first to come forward and is told to end; the lock is free again once the first
// ends, and a home where no lock can be kept does not stop the app.
#include "app/SingleInstance.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

using namespace lunaroo;

TEST(SingleInstance, ASecondStartRaisesTheFirstAndEnds)
{
    test::TempFolder folder;
    const QString lock = folder.file(QStringLiteral("data/instance.lock"));
    auto first = std::make_unique<SingleInstance>(lock);
    ASSERT_TRUE(first->claim());
    QSignalSpy raised(first.get(), &SingleInstance::raiseRequested);

    SingleInstance second(lock);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(raised.wait(3000) || raised.size() == 1);
    EXPECT_EQ(raised.size(), 1);

    // Another home, another lock: no interference.
    SingleInstance elsewhere(folder.file(QStringLiteral("other/instance.lock")));
    EXPECT_TRUE(elsewhere.claim());

    first.reset();
    SingleInstance third(lock);
    EXPECT_TRUE(third.claim());
}

TEST(SingleInstance, ALockThatCannotBeMadeDoesNotStopTheApp)
{
    test::TempFolder folder;
    test::writeFile(folder.file(QStringLiteral("file")), "not a folder");
    test::LogCapture log;
    SingleInstance instance(folder.file(QStringLiteral("file/instance.lock")));
    EXPECT_TRUE(instance.claim());
    EXPECT_EQ(log.count(QStringLiteral("Istanza unica")), 1);
}

// A first copy that holds the lock but never answers (stuck, or stopped): the second start gives
// up after a bounded wait, says so and ends, rather than becoming a second writer.
TEST(SingleInstance, AFirstCopyThatDoesNotAnswerIsLeftAloneAndTheSecondEnds)
{
    test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("instance.lock"));
    QLockFile held(path);
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    test::LogCapture log;
    QElapsedTimer took;
    took.start();
    SingleInstance second(path);
    EXPECT_FALSE(second.claim());
    EXPECT_EQ(log.count(QStringLiteral("non risponde")), 1);
    std::printf("a second start gave up after %lld ms\n", took.elapsed());
}
