// The compiler's side of the coroutines the app relies on: every object built for a co_await
// (an argument, a lambda handed to a coroutine, an aggregate) is destroyed exactly once.
// GCC 12.2 destroys a temporary closure or aggregate in a co_await operand twice; a QString
// captured by such a lambda lost one reference per call until the words of the content were
// freed under the games' feet. This program fails on a compiler that still does so.
#include "support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

using lunaroo::test::await;
using namespace std::chrono_literals;

namespace {

struct Counts {
    int made = 0;
    int destroyed = 0;
};

// Counts its constructions and destructions in the table row being run.
struct Counted {
    explicit Counted(Counts* c) : counts(c) { ++counts->made; }
    Counted(const Counted& other) : counts(other.counts) { ++counts->made; }
    Counted(Counted&& other) noexcept : counts(other.counts) { ++counts->made; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { ++counts->destroyed; }
    Counts* counts;
};

struct Holder {
    Counted counted;
};

QCoro::Task<> suspendOnce()
{
    co_await QCoro::sleepFor(1ms);
}

QCoro::Task<> takeFunction(std::function<void()> job)
{
    // The engine's shape: the job moves on into another closure across a suspension.
    std::function<void()> posted = [job = std::move(job)] { job(); };
    co_await suspendOnce();
    posted();
}

// The shapes under test take references on purpose: the compiler fault showed in them. Each
// is awaited at once, while what it refers to lives.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
QCoro::Task<> takeValue(Counted)
{
    co_await suspendOnce();
}
QCoro::Task<> takeReference(const Counted&)
{
    co_await suspendOnce();
}
// The services' shape: a coroutine moves its own parameter on into the one it awaits.
QCoro::Task<> passOn(Counted counted)
{
    co_await takeValue(std::move(counted));
}
template <typename T> QCoro::Task<> takeForwarded(T&&)
{
    co_await suspendOnce();
}

struct Shape {
    const char* name;
    std::function<QCoro::Task<>(const Counted&)> run;
};

const Shape kShapes[] = {
    {"lambda temporary converted to a std::function parameter",
     [](const Counted& c) -> QCoro::Task<> { co_await takeFunction([c] { (void)c; }); }},
    {"std::function temporary with a capturing lambda",
     [](const Counted& c) -> QCoro::Task<> {
         co_await takeFunction(std::function<void()>([c] { (void)c; }));
     }},
    {"named std::function moved in",
     [](const Counted& c) -> QCoro::Task<> {
         std::function<void()> job = [c] { (void)c; };
         co_await takeFunction(std::move(job));
     }},
    {"aggregate temporary bound to a forwarding reference",
     [](const Counted& c) -> QCoro::Task<> { co_await takeForwarded(Holder{c}); }},
    {"prvalue parameter", [](const Counted& c) -> QCoro::Task<> { co_await takeValue(c); }},
    {"coroutine parameter moved on into the awaited coroutine",
     [](const Counted& c) -> QCoro::Task<> { co_await passOn(c); }},
    {"temporary bound to a reference parameter",
     [](const Counted& c) -> QCoro::Task<> { co_await takeReference(Counted(c)); }},
};
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

} // namespace

TEST(CoroutineToolchain, EveryObjectBuiltForAnAwaitIsDestroyedOnce)
{
    for (const Shape& shape : kShapes) {
        Counts counts;
        {
            const Counted original(&counts);
            for (int i = 0; i < 10; ++i)
                await(shape.run(original));
        }
        EXPECT_EQ(counts.destroyed, counts.made) << shape.name;
    }
}
