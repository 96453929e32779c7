// The challenges as a whole: the ladder and its rules, joined to the bar, the popups and the paid skip.
#pragma once

#include "progression/challenges/views/challenge_bar_host.hpp"
#include "progression/challenges/views/challenge_popups.hpp"

namespace tombrelle {

class Engine;

class Challenges {
public:
    // Listens from now on, but there is no challenge until the data is loaded.
    Challenges(Toolkit& toolkit, const LadderNeeds& needs, const MenuFlags& menu, Dialogs& dialogs);

    void loadChallengeData();

private:
    Engine& engine;
    ChallengesHandler handler;
    PaidSkip skip;
    ChallengePopups popups;
    ChallengeBarHost barHost;
};

} // namespace tombrelle
