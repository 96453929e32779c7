// Where the menu's parts rest while it is in, and where they wait while it is out.
#pragma once

#include "engine/screen.hpp"

namespace tombrelle {

struct Places {
    Point inPosition;
    Point outPosition;
};

struct MenuLayout {
    MenuLayout(const Screen& screen, double bannerRoom, bool powerupsEnabled);

    // On the screen.
    Point center;
    Places title;

    // From that centre.
    Places settings;
    Places leaderboard;
    Places characters;
    Places powerups;
    Places statistics;
    Places share;
    Places crossPromo;
};

} // namespace tombrelle
