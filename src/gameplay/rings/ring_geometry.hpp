// Where rings lie and how large their pieces are. A radius is signed: it is the y of a piece above the core.
#pragma once

#include "engine/geometry.hpp"

namespace tombrelle {

// Pickups and the hero stand this far inside a piece's outer edge, in the units of its picture.
inline constexpr double standingDepth = 60;

// A ring's real number is 0 where the core takes it, and grows by 1 from each ring to the next.
double getRingNumber(double y);
double getRingYPosition(double realNumber);

// The scale at which a picture `width` wide spans the chord over `spread` degrees.
double chordFitScale(double y, double spread, double width);

// The point at a signed radius, `angle` degrees clockwise from the top.
Point pointOnRing(double y, double angle);

} // namespace tombrelle
