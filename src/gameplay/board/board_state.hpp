// What the parts of the board share about the present run.
#pragma once

#include "gameplay/board/landing_times.hpp"
#include "gameplay/hero/hero.hpp"

namespace tombrelle {

struct BoardState {
    Handle<Hero> hero; // stays, dead and hidden, until the next start
    int currentScore = 0;
    int jumpsAfterStartOrRevive = 0;
    LandingTimes landingTimes;
};

} // namespace tombrelle
