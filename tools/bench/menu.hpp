// The game as a returning player finds it: in the menu, at rest.
#pragma once

#include "playtest/playtest.hpp"

#include <memory>

namespace tombrelle {

// Past the tutorial, with every power-up on sale.
PlaytestOptions returningPlayer(PlaytestOptions options = {});

std::unique_ptr<Playtest> openMenu(PlaytestOptions options = returningPlayer());

} // namespace tombrelle
