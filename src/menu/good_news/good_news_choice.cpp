/*
 * Tests the facts from the most urgent offer down and returns the first rule that fits, so the
 * order of the tests is the priority and moving one changes what players see.
 */
#include "menu/good_news/good_news_choice.hpp"

#include "core/properties/ladder.hpp"

namespace tombrelle {

namespace {

constexpr UnixSeconds soon = 120;
constexpr int upgradeOfferPeriod = 4;

// The next challenge is to buy a power-up, and the stars are needed for that.
constexpr int challengesBeforeUpgrade = properties::challengeNumberWhichUnlocksPowerups;

} // namespace

GoodNewsRule chooseGoodNews(const GoodNewsFacts& facts) {
    if (facts.rewardIsDue)
        return GoodNewsRule::challengeReward;
    if (facts.canDrawCharacter && facts.challengesCompleted == challengesBeforeDraw)
        return GoodNewsRule::drawForChallenge;
    // A count of 1 lets the draw go first once more; a due video then has its turn further down,
    // if neither a draw nor a ready gift comes before it.
    if (facts.videoIsDue && facts.timesDrawIgnored != 1)
        return GoodNewsRule::videoBeforeDraw;
    if (mayOfferDrawAfterReward(facts) && facts.timesDrawIgnored < 2)
        return GoodNewsRule::draw;
    if (facts.giftWait && *facts.giftWait <= 0)
        return GoodNewsRule::giftReady;
    if (facts.videoIsDue)
        return GoodNewsRule::video;
    if (facts.giftWait && *facts.giftWait <= soon)
        return GoodNewsRule::giftSoon;
    if (facts.giftWait && !facts.giftWasShown)
        return GoodNewsRule::giftCountdown;
    // With a period of 4, run counts 0, 4 and 8 give the offer, while 5, 6 and 7 give
    // upgradeLater.
    if (facts.canUpgradePowerup && facts.challengesCompleted > challengesBeforeUpgrade)
        return facts.powerupsButtonRunsCount % upgradeOfferPeriod == 0 ? GoodNewsRule::upgrade
                                                                       : GoodNewsRule::upgradeLater;
    return GoodNewsRule::nothing;
}

bool mayOfferDrawAfterReward(const GoodNewsFacts& facts) {
    return facts.canDrawCharacter && facts.challengesCompleted >= challengesBeforeDraw &&
           facts.challengesCompleted != challengesBeforeUpgrade;
}

} // namespace tombrelle
