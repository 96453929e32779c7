// The early challenges that introduce the character draw and the power-up shop.
#pragma once

namespace tombrelle {

class Dispatcher;
class Player;

inline constexpr int buyCharacterChallenge = 4;
inline constexpr int unlockPowerUpChallenge = 7;

// These two are completed between runs, so their rewards do not wait for the menu to move in.
constexpr bool isShoppingChallenge(int number) {
    return number == buyCharacterChallenge || number == unlockPowerUpChallenge;
}

// The challenge of that number asks for a purchase, and nothing is left to buy.
bool isSoldOut(const Player& player, int number);

// Sees to it, once for each, that the player can afford what these two ask for.
void topUpStars(Player& player, Dispatcher& events);

} // namespace tombrelle
