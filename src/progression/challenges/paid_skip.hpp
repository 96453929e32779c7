// Sells the way past a challenge that the player is stuck on.
#pragma once

#include "platform/dialogs.hpp"
#include "progression/challenges/challenge_ladder.hpp"

namespace tombrelle {

class PaidSkip {
public:
    PaidSkip(const LadderNeeds& needs, Dialogs& dialogs);

    // Names the price and waits for the player's answer.
    void offer();

private:
    int price() const;
    int challengeNumber() const { return player.getValue(keys::lastCompletedChallengeIndex) + 1; }
    void buy();
    void offerStarsShop();
    void callForReward();

    Dispatcher& events;
    Player& player;
    const Language& language;
    Dialogs& dialogs;
    Scope scope;
};

} // namespace tombrelle
