// Tells the player of a completed challenge: with the strip at once, and with the card when the run is over.
#pragma once

#include "progression/challenges/challenges_handler.hpp"
#include "progression/challenges/views/challenge_card.hpp"
#include "progression/challenges/views/challenge_strip.hpp"

namespace tombrelle {

class ChallengePopups {
public:
    ChallengePopups(Toolkit& toolkit, const LadderNeeds& needs, const MenuFlags& menu, const ChallengeLadder& ladder);

    void showChallengeCompletedIngameInfo(const CompletionNotice& notice);

private:
    void bringBackBar(const CompletionNotice& notice);
    void showCard(const Callback& callback);
    CardPage moveOnToNextChallenge();

    Toolkit& toolkit;
    Dispatcher& events;
    ChallengeFlags& flags;
    const RunFlags& run;
    const MenuFlags& menu;
    const ChallengeLadder& ladder;
    Handle<ChallengeStrip> strip;
    Scope scope;
};

} // namespace tombrelle
