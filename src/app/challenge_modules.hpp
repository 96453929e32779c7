// The challenges, connected to the rest of the game.
#pragma once

#include "progression/challenges/challenges.hpp"

namespace tombrelle {

struct CoreModules;

struct ChallengeModules {
    ChallengeModules(CoreModules& core, Toolkit& toolkit);

    // Called when the player is far enough up the ladder. The services fill this in.
    Callback startCrossPromo;

    Challenges challenges;
};

} // namespace tombrelle
