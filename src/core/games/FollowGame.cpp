#include "FollowGame.h"

namespace lunaroo {

void FollowRound::reset(int buttons)
{
    buttons_ = qMax(0, buttons);
    sequence_.clear();
    progress_ = 0;
    phase_ = FollowPhase::ready;
}

void FollowRound::grow(const RandomSource& random)
{
    if (buttons_ <= 0)
        return;
    const qsizetype length = sequence_.isEmpty() ? 2 : sequence_.size() + 1;
    const RandomSource draw = random ? random : unpredictableRandom();
    while (sequence_.size() < length)
        sequence_.append(static_cast<int>(draw(buttons_)));
}

void FollowRound::show()
{
    phase_ = FollowPhase::showing;
    progress_ = 0;
}

void FollowRound::wait()
{
    phase_ = FollowPhase::waiting;
    progress_ = 0;
}

void FollowRound::record()
{
    sequence_.clear();
    progress_ = 0;
    phase_ = FollowPhase::recording;
}

bool FollowRound::handOver()
{
    if (phase_ != FollowPhase::recording || sequence_.isEmpty())
        return false;
    wait();
    return true;
}

FollowRound::Tap FollowRound::tap(int button)
{
    if (button < 0 || button >= buttons_)
        return Tap::sound;
    switch (phase_) {
    case FollowPhase::recording:
        sequence_.append(button);
        return Tap::recorded;
    case FollowPhase::waiting:
        if (progress_ < sequence_.size() && sequence_.at(progress_) == button) {
            if (++progress_ < sequence_.size())
                return Tap::step;
            phase_ = FollowPhase::ready;
            return Tap::done;
        }
        // The same sequence plays again; until then taps only sound.
        progress_ = 0;
        phase_ = FollowPhase::showing;
        return Tap::mistake;
    case FollowPhase::ready:
    case FollowPhase::showing:
        break;
    }
    return Tap::sound;
}

} // namespace lunaroo
