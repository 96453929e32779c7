// Keeps the one challenge bar on the stage, so that any screen can ask for a fresh one by an event. A bar asked for
// while a screen is open, by a purchase made there, waits below the screen's edge until the screens have closed.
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
    void regenerateAndShowChallengeBar(const RegenerateChallengeBar& request);
    void showOnceTheScreensStayClosed();
    void showChallengeBar(bool revive);
    ChallengeBarContent contentFor(const GenerateChallengeBar& request);

    Toolkit& toolkit;
    LadderNeeds needs;
    const ChallengeLadder& ladder;
    PaidSkip& skip;
    Handle<ChallengeBar> challengeBar;
    Scope scope;
    Scope waitingForScreens;
};

} // namespace tombrelle
