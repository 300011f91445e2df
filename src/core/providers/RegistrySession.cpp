// The play-time limit's registry entry and what the parental gate takes from the registry.
#include "Registry.h"

namespace lunaroo {

SessionTimer& Registry::sessionTimer()
{
    return sessionTimer_.get([this] {
        // The limit is read from the settings at each check, never watched: a new limit takes
        // effect at the next check, measured from the same moment.
        auto* timer = new SessionTimer([this] { return now(); },
                                       [this] { return settings().sessionMinutes; });
        timer->build();
        return timer;
    });
}

qint64 Registry::steadyMs() const
{
    return overrides_.steadyClock ? overrides_.steadyClock() : steady_.elapsed();
}

std::unique_ptr<ParentalGateState> Registry::makeParentalGateState()
{
    return std::make_unique<ParentalGateState>(unpredictableRandom(),
                                               [this] { return steadyMs(); });
}

} // namespace lunaroo
