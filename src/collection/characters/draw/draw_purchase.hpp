// Buying a draw. All is chosen, paid and recorded before the show starts, so leaving the game meanwhile loses nothing.
#pragma once

#include "collection/characters/draw/draw_odds.hpp"
#include "core/profile/player.hpp"
#include "core/state/flags.hpp"

namespace tombrelle {

struct BoughtDraw {
    std::vector<DrawSector> sectors; // as they were before the win
    DrawResult result;
};

bool canAffordDraw(const Player& player);

// The stars cover the price, and somebody is left to win.
bool canBuyDraw(const Player& player);

// Only when `canBuyDraw`.
BoughtDraw buyDraw(Player& player, CharacterSelection& selection, Dispatcher& events, Random& random);

} // namespace tombrelle
