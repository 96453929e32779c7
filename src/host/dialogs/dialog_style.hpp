// The colours and shapes that the host's dialogs share.
#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"

#include <vector>

namespace tombrelle {

namespace dialogStyle {

inline constexpr Color shade{0, 0, 0, 0.6};
inline constexpr Color backdrop{0.05, 0.055, 0.07};
inline constexpr Color card{0.14, 0.15, 0.19};
inline constexpr Color title = Color::white();
inline constexpr Color text{0.78, 0.8, 0.86};
inline constexpr Color button{0.25, 0.27, 0.34};
inline constexpr Color pressedButton{0.38, 0.41, 0.52};
inline constexpr double cornerRadius = 28;
inline constexpr double fadeTime = 140;

} // namespace dialogStyle

// The outline of a rectangle with round corners, around the origin.
std::vector<Point> roundedRectangle(Size size, double radius);

} // namespace tombrelle
