// The age band the game setup screens start from.
#pragma once

#include "family/Profile.h"

#include <optional>

namespace lunaroo {

// The active child's band, or a45 when no child is active.
inline AgeBand band(const std::optional<ChildProfile>& activeChild)
{
    return activeChild ? activeChild->ageBand : AgeBand::a45;
}

} // namespace lunaroo
