// How far a ring has to turn for a piece to wait where the booster will set the hero down.
#pragma once

#include "gameplay/rings/ring_layout.hpp"

namespace tombrelle {

// `angle` is the ring's own angle on the line through the hero. The turn has the sign of `direction` and is about
// half a circle, so that the ring is seen to spin into place.
double turnToAlign(const RingLayout& layout, int direction, double angle);

} // namespace tombrelle
