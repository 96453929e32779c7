/*
 * Checks that an incremental achievement reaches the network as the steps added since the last
 * report, not as a running total. Two events go through the loop to the reporter, which loads the
 * network's list and then unlocks with a number of steps. The network here calls back inside each
 * request, so the expectations can follow the dispatches without a wait.
 */
#include "core/profile/player.hpp"
#include "services/game_network/achievement_reporter.hpp"
#include "support/test_engine.hpp"
#include "support/test_profile.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

// Answers at once, and with the same list until told otherwise, as a slow service would within its ten seconds.
struct CountingNetwork : GameNetwork {
    void start(GameNetworkProvider, Done onAnswer) override { onAnswer(); }
    void login(bool, std::function<void(bool)> onAnswer) override { onAnswer(false); }
    void loadLocalPlayer(Answer<std::string> onAnswer) override { onAnswer("me"); }
    void loadScores(const std::string&, Answer<std::vector<NetworkScore>> onAnswer) override { onAnswer({}); }
    void setHighScore(const std::string&, int, Done onAnswer) override { onAnswer(); }
    void showLeaderboards(const std::optional<std::string>&) override {}
    void loadAchievements(Answer<std::vector<NetworkAchievement>> onAnswer) override {
        ++listLoads;
        onAnswer(list);
    }
    void loadAchievementDescriptions(Answer<std::vector<NetworkAchievement>> onAnswer) override { onAnswer(list); }
    void unlockAchievement(const AchievementUnlock& unlock, Done onAnswer) override {
        // A report without a number of steps is recorded as -1, so it shows up in the list instead
        // of passing unseen.
        stepsSent.push_back(unlock.numSteps.value_or(-1));
        onAnswer();
    }

    std::vector<NetworkAchievement> list{{.identifier = "steps", .currentSteps = 10}};
    int listLoads = 0;
    std::vector<int> stepsSent;
};

TEST(AchievementSteps, TwoReportsWithinTheListsLifetimeSendEachStepOnce) {
    EventLoop loop;
    TestProfile profile(loop);
    profile.player.editValue(keys::achievements).push_back({.typeId = 1, .incremental = 100});
    CountingNetwork network;
    const Device android{.system = OperatingSystem::android, .targetStore = TargetStore::google};
    const std::optional<std::string> playerId = "me";
    AchievementReporter reporter(loop, network, android, profile.clock, profile.player, playerId);

    for (const int percent : {30, 55}) {
        loop.events.dispatch(unlockIncrementalAchievementEvent,
                             {.typeId = 1, .identifier = "steps", .percentComplete = percent});
        // Three seconds keep the second report within the list's lifetime, so listLoads must stay
        // at 1.
        profile.clock.time += 3;
    }
    EXPECT_EQ(network.listLoads, 1);
    // 30 percent of 100 steps is 30, less the 10 the network has: 20. 55 percent is 55, less the
    // 30 reached by then: 25. The list still says 10, so the reporter has to count its own 20 or
    // it would send 45.
    EXPECT_THAT(network.stepsSent, testing::ElementsAre(20, 25));
}

} // namespace
} // namespace tombrelle::test
