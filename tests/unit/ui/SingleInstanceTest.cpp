// One copy of the app per user: the first start keeps the lock, a second one finds it taken,
// asks the first to come forward and ends once the first answers; the lock is free again once
// the first ends, and a home where no lock can be kept does not stop the app.
#include "app/SingleInstance.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>

using namespace lunaroo;
using Claim = SingleInstance::Claim;

namespace {
// The copy already open, answering on a thread of its own as its own process would (the second
// start waits for the answer without an event loop).
class FirstCopy {
public:
    FirstCopy(const QString& lock, bool hasWindow)
    {
        thread_.start();
        QSemaphore ready;
        QMetaObject::invokeMethod(
            &anchor_,
            [&] {
                instance_ = new SingleInstance(lock);
                claim_ = instance_->claim();
                instance_->setRaiseHandler([this, hasWindow] {
                    ++raised_;
                    return hasWindow;
                });
                ready.release();
            },
            Qt::QueuedConnection);
        anchor_.moveToThread(&thread_);
        ready.acquire();
    }
    ~FirstCopy()
    {
        QMetaObject::invokeMethod(
            &anchor_, [this] { delete instance_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    Claim claim() const { return claim_; }
    int raised() const { return raised_; }

private:
    QThread thread_;
    QObject anchor_;
    SingleInstance* instance_ = nullptr;
    Claim claim_ = Claim::gaveUp;
    std::atomic<int> raised_ = 0;
};
} // namespace

TEST(SingleInstance, ASecondStartRaisesTheFirstAndEnds)
{
    test::TempFolder folder;
    const QString lock = folder.file(QStringLiteral("data/instance.lock"));
    auto first = std::make_unique<FirstCopy>(lock, true);
    ASSERT_EQ(first->claim(), Claim::only);

    test::LogCapture log;
    SingleInstance second(lock);
    EXPECT_EQ(second.claim(), Claim::raised);
    EXPECT_EQ(first->raised(), 1);
    EXPECT_EQ(log.count(QStringLiteral("Istanza unica")), 0);

    // Another home, another lock: no interference.
    SingleInstance elsewhere(folder.file(QStringLiteral("other/instance.lock")));
    EXPECT_EQ(elsewhere.claim(), Claim::only);

    first.reset();
    SingleInstance third(lock);
    EXPECT_EQ(third.claim(), Claim::only);
}

// A copy that is alive but has no window to show (its window went and the process stayed): the
// second start does not end as if all were well.
TEST(SingleInstance, AFirstCopyWithoutAWindowIsSaidSo)
{
    test::TempFolder folder;
    const QString lock = folder.file(QStringLiteral("instance.lock"));
    FirstCopy first(lock, false);
    ASSERT_EQ(first.claim(), Claim::only);
    test::LogCapture log;
    SingleInstance second(lock);
    EXPECT_EQ(second.claim(), Claim::gaveUp);
    EXPECT_EQ(first.raised(), 1);
    EXPECT_EQ(log.count(QStringLiteral("senza finestra")), 1);
}

TEST(SingleInstance, ALockThatCannotBeMadeDoesNotStopTheApp)
{
    test::TempFolder folder;
    test::writeFile(folder.file(QStringLiteral("file")), "not a folder");
    test::LogCapture log;
    SingleInstance instance(folder.file(QStringLiteral("file/instance.lock")));
    EXPECT_EQ(instance.claim(), Claim::only);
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
    EXPECT_EQ(second.claim(), Claim::gaveUp);
    EXPECT_EQ(log.count(QStringLiteral("non risponde")), 1);
    std::printf("a second start gave up after %lld ms\n", took.elapsed());
}
