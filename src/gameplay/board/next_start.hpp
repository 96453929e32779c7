// How soon after a game over the next start can come: once the menu has moved back in after the fall, or once a
// revive offer could have been taken. Whatever the game over sets going has to be over by then.
#pragma once

#include "core/properties/gameplay.hpp"
#include "gameplay/revive/revive_offer.hpp"

#include <algorithm>

namespace tombrelle {

// The start button takes that long to grow back after a run, and cannot be pressed before.
inline constexpr double menuMoveInAfterRun = 500;

inline constexpr double soonestNextStart =
    std::min(properties::boardGameOverFallTime + menuMoveInAfterRun, ReviveOffer::soonestRevive);

} // namespace tombrelle
