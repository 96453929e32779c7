// What either of the two shops is built with.
#pragma once

#include <functional>

namespace tombrelle {

class Player;
class Toolkit;
class WallClock;

struct ShopNeeds {
    Toolkit& toolkit;
    Player& player;
    const WallClock& clock;
    std::function<bool()> isIncentivizedAvailable;
};

} // namespace tombrelle
