/*
 * Wraps a 64-bit Mersenne Twister in a callable that draws indexes; copies of a source share its
 * generator.
 */
#include "RandomSource.h"

#include <memory>
#include <random>

namespace lunaroo {

namespace {
RandomSource fromGenerator(std::shared_ptr<std::mt19937_64> generator)
{
    return [generator](qsizetype bound) -> qsizetype {
        // Zero or less would give the distribution an invalid range; a bound of 1 uses up no draw.
        if (bound <= 1)
            return 0;
        std::uniform_int_distribution<qsizetype> pick(0, bound - 1);
        return pick(*generator);
    };
}
} // namespace

RandomSource unpredictableRandom()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return fromGenerator(std::make_shared<std::mt19937_64>(seed));
}

RandomSource seededRandom(quint64 seed)
{
    return fromGenerator(std::make_shared<std::mt19937_64>(seed));
}

} // namespace lunaroo
