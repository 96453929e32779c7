// How the character chooser's wheel feels in the hand.
#pragma once

namespace tombrelle::properties {

// Degrees for each unit of vertical drag. At this rate the character at the pointer stays level with the finger.
inline constexpr double charactersScreentouchVelocityOnMove = 0.108;

// The share of its speed that a coasting wheel keeps from one frame to the next.
inline constexpr double charactersScreenFriction = 0.96;
static_assert(charactersScreenFriction > 0 && charactersScreenFriction < 1, "the wheel has to coast, and to stop");

} // namespace tombrelle::properties
