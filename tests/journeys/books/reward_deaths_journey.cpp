#include "journeys/books/book_flows.hpp"

namespace tombrelle::test {
namespace {

// What the player earns is kept whole or not at all, whenever the game dies between the tap and the rest after it,
// and it is kept once the moment of earning has passed.
class RewardDeaths : public BookFlows {};

INSTANTIATE_TEST_SUITE_P(On, RewardDeaths, testing::Values("iphone"));

TEST_P(RewardDeaths, TheShopsVideo) {
    dieAtEveryStep(watchShopVideo());
}

TEST_P(RewardDeaths, TheMenusVideo) {
    dieAtEveryStep(watchMenuVideo());
}

TEST_P(RewardDeaths, TheDailyReward) {
    dieAtEveryStep(takeDailyReward());
}

TEST_P(RewardDeaths, TheFreeGift) {
    dieAtEveryStep(openGift());
}

TEST_P(RewardDeaths, ADraw) {
    dieAtEveryStep(draw());
}

TEST_P(RewardDeaths, AnUpgrade) {
    dieAtEveryStep(upgrade());
}

TEST_P(RewardDeaths, APaidSkip) {
    dieAtEveryStep(skipChallenge());
}

TEST_P(RewardDeaths, AChallengesReward) {
    dieAtEveryStep(finishChallenge());
}

TEST_P(RewardDeaths, ARunsEnd) {
    dieAtEveryStep(endRun());
}

} // namespace
} // namespace tombrelle::test
