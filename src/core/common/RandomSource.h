// A uniform choice of an index: the services' one way to draw at random, injectable for tests.
#pragma once

#include <QtGlobal>
#include <functional>

namespace lunaroo {

// Given a bound n ≥ 1, yields an index in [0, n), each equally likely.
using RandomSource = std::function<qsizetype(qsizetype bound)>;

// A generator with an unpredictable seed (the application's default).
RandomSource unpredictableRandom();
// A generator with a fixed seed, so a test can replay the same draws.
RandomSource seededRandom(quint64 seed);

// Shuffles uniformly (Fisher–Yates) with the draws of `random`; an empty source draws
// unpredictably.
template <typename List> void shuffleWith(List& list, RandomSource random)
{
    if (!random)
        random = unpredictableRandom();
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, random(i + 1));
}

} // namespace lunaroo
