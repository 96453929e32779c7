// Offers to go on with a lost run, once per run, for a video or for stars.
#pragma once

#include "core/properties/revive.hpp"
#include "engine/loop/scope.hpp"
#include "gameplay/revive/revive_rule.hpp"

namespace tombrelle {

class NearBestBar;
class Player;
class Toolkit;

// Exactly one of the two callbacks is called.
struct ReviveRequest {
    int score = 0;
    ReviveVerdict verdict;
    std::function<void(RevivePayment)> reviveCallback; // the stars are still to be taken
    Callback afterNoRevive;
};

class ReviveWidget {
public:
    ReviveWidget(Toolkit& toolkit, Player& player, std::function<bool()> isIncentivizedAvailable);

    // The board clears this at every fresh start.
    bool reviveUsed = false;

    // Asked after the score has been recorded.
    ReviveVerdict isRevivePossible(int score) const;

    void show(ReviveRequest request);

private:
    void hideBar();
    void accept(RevivePayment payment, const ReviveRequest& request);

    Toolkit& toolkit;
    Player& player;
    std::function<bool()> isIncentivizedAvailable;
    Handle<NearBestBar> nearBestBar;
    Scope scope;
};

} // namespace tombrelle
