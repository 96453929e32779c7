// Keeps the one challenge bar on the stage, so that any screen can ask for a fresh one by an event.
#pragma once

#include "core/events/challenge_events.hpp"
#include "progression/challenges/paid_skip.hpp"
#include "progression/challenges/views/challenge_bar.hpp"

namespace tombrelle {

class ChallengeBarHost {
public:
    ChallengeBarHost(Toolkit& toolkit, const LadderNeeds& needs, const ChallengeLadder& ladder, PaidSkip& skip);

private:
    void generateChallengeBar(const GenerateChallengeBar& request);
    ChallengeBarContent contentFor(const GenerateChallengeBar& request);

    Toolkit& toolkit;
    LadderNeeds needs;
    const ChallengeLadder& ladder;
    PaidSkip& skip;
    Handle<ChallengeBar> challengeBar;
    Scope scope;
};

} // namespace tombrelle
