// The shared colours that recur in content and menus, for C++ that hands a colour to a view.
#pragma once

#include <QRgb>

namespace lunaroo::palette {

inline constexpr QRgb berry = 0xFFEE4F78;
inline constexpr QRgb sky = 0xFF4FC3E6;
inline constexpr QRgb sun = 0xFFFFD447;
inline constexpr QRgb leaf = 0xFF69B259;
inline constexpr QRgb lilac = 0xFFB39DDB;
inline constexpr QRgb tangerine = 0xFFFF9F43;
inline constexpr QRgb cream = 0xFFFFFCF1;
inline constexpr QRgb ink = 0xFF3B3A36;
// The keyboard focus ring's two bands.
inline constexpr QRgb focusRing = 0xFF1F1E3A;
inline constexpr QRgb focusHalo = 0xFFFFFFFF;

} // namespace lunaroo::palette
