#include "SongEngine.h"

#include <algorithm>

namespace lunaroo {

std::optional<int> SongEngine::expectedMidi() const
{
    return isFinished() ? std::nullopt : std::optional<int>(notes_.at(position_).midi);
}

QList<SongNote> SongEngine::upcoming() const
{
    return isFinished() ? QList<SongNote>() : notes_.mid(position_, upcomingCount);
}

SongEngine::Press SongEngine::press(int midi, SongMode mode)
{
    const std::optional<int> expected = expectedMidi();
    if (!expected)
        return {midi, Outcome::afterEnd};
    if (mode == SongMode::magic || midi == *expected) {
        ++position_;
        return {*expected, Outcome::movedOn};
    }
    return {midi, Outcome::wrongKey};
}

KeyboardRange keyboardRangeFor(const QList<SongNote>& notes)
{
    if (notes.isEmpty())
        return {};
    const auto [lowest, highest] =
        std::minmax_element(notes.cbegin(), notes.cend(),
                            [](const SongNote& a, const SongNote& b) { return a.midi < b.midi; });
    const auto modulo = [](int midi) { return ((midi % 12) + 12) % 12; };
    KeyboardRange range{lowest->midi - modulo(lowest->midi),
                        highest->midi + 11 - modulo(highest->midi)};
    while (range.high - range.low < 24)
        range.high += 12;
    return range;
}

int computerKeyBase(int octaveOffset, int low)
{
    return std::clamp(12 * octaveOffset + low, 24, 96);
}

} // namespace lunaroo
