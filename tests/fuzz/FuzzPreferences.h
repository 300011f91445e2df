// The stored values the preferences fuzz target reads, chosen by the input's first byte.
#pragma once

#include <array>

namespace lunaroo::fuzz {

enum class StoredValue { settings, family, curriculumWeek, look, customThemeWords };

inline constexpr std::array storedValues{StoredValue::settings, StoredValue::family,
                                         StoredValue::curriculumWeek, StoredValue::look,
                                         StoredValue::customThemeWords};

} // namespace lunaroo::fuzz
