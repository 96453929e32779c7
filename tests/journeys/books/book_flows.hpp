// The flows that move a player's stars or progress, each from its tap to rest, for the journeys that die or fail in
// them.
#pragma once

#include "harness/death_journey.hpp"

namespace tombrelle::test {

class BookFlows : public DeathJourney {
protected:
    // A row of the stars shop: the double value on the first, the packs below it.
    Flow buy(int row);
    // A player on a new phone has the store bring back what it keeps.
    Flow restore();

    Flow watchShopVideo();
    Flow watchMenuVideo();
    Flow takeDailyReward();
    Flow openGift();
    Flow draw();
    Flow upgrade();
    Flow skipChallenge();
    Flow finishChallenge(); // the run that beats a challenge, whose stars come at its end
    Flow endRun();          // with stars picked up

private:
    void openShop();
    bool waitForDialog(const std::function<bool(const Dialog&)>& wanted, double patience);
    void buyOnTheSheet(std::string_view button);
};

} // namespace tombrelle::test
