// How far apart two things on the screen are drawn.
#pragma once

#include "engine/geometry.hpp"

#include <algorithm>

namespace tombrelle::test {

// The clear room between them along the axis on which they stand furthest apart; below 0 they overlap.
inline double apart(const Bounds& a, const Bounds& b) {
    return std::max({b.xMin - a.xMax, a.xMin - b.xMax, b.yMin - a.yMax, a.yMin - b.yMax});
}

} // namespace tombrelle::test
