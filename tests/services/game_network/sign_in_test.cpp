/*
 * Signs a player in and checks that the higher of two best scores, the one in the profile and the
 * one at the network, ends up on both sides. The handler's init drives the whole exchange: it
 * finds the player, reads the scores, then either raises the profile's best or posts it. Since the
 * network answers within the calls, the results can be read as soon as init returns.
 */
#include "core/events/menu_events.hpp"
#include "services/game_network/game_network_handler.hpp"
#include "support/test_profile.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

// One player, whose score at the network the test chooses; it answers at once.
struct ScoreNetwork : GameNetwork {
    void start(GameNetworkProvider, Done onAnswer) override { onAnswer(); }
    void login(bool, std::function<void(bool)> onAnswer) override { onAnswer(false); }
    void loadLocalPlayer(Answer<std::string> onAnswer) override { onAnswer("me"); }
    void loadScores(const std::string&, Answer<std::vector<NetworkScore>> onAnswer) override {
        // The player's own entry comes second and behind a higher one, so taking the first or the
        // largest score would give 900 and fail the test.
        onAnswer(std::vector{NetworkScore{"someone else", 900}, NetworkScore{"me", score}});
    }
    void setHighScore(const std::string& board, int value, Done onAnswer) override {
        posts.emplace_back(board, value);
        onAnswer();
    }
    void showLeaderboards(const std::optional<std::string>&) override {}
    void loadAchievements(Answer<std::vector<NetworkAchievement>> onAnswer) override {
        onAnswer(std::vector<NetworkAchievement>{});
    }
    void loadAchievementDescriptions(Answer<std::vector<NetworkAchievement>> onAnswer) override {
        onAnswer(std::vector<NetworkAchievement>{});
    }
    void unlockAchievement(const AchievementUnlock&, Done onAnswer) override { onAnswer(); }

    int score = 0;
    std::vector<std::pair<std::string, int>> posts;
};

TEST(SignIn, TheBestScoreAndTheLeaderboardComeToAgree) {
    struct Case {
        int network;
        int best;
        int bestAfter;
        bool posted;
    };
    // With 40 at the network and 25 here, the profile rises to 40 and the best score is not
    // posted. With 10 against 25, the profile stays and 25 is posted. Equal scores change neither
    // side.
    for (const Case& each : {Case{40, 25, 40, false}, Case{10, 25, 25, true}, Case{25, 25, 25, false}}) {
        EventLoop loop;
        TestProfile profile(loop);
        profile.player.setValue(keys::bestScore, each.best);
        ScoreNetwork network;
        network.score = each.network;
        const Device iPhone{.system = OperatingSystem::iOS};
        const BuildSettings settings = BuildSettings::ofThisBuild();
        GameNetworkHandler handler({loop, network, iPhone, profile.clock, settings, profile.player});
        int redrawn = 0;
        int reportsDue = 0;
        Scope scope(loop);
        // The listeners have to be in place before init, because the events are sent while it
        // runs.
        scope.listen(eventTypeRefreshSyncHighscore, [&] { ++redrawn; });
        scope.listen(eventTypeSimRunOverListener, [&] { ++reportsDue; });

        handler.init();
        EXPECT_TRUE(handler.playerIsLoggedIn());
        EXPECT_EQ(profile.player.getBestScore(), each.bestAfter) << each.network;
        EXPECT_EQ(redrawn, each.network > each.best ? 1 : 0);
        // Two posts go out in each case; a best score that the network lacks makes a third and
        // comes before them, which is why front() is the one compared.
        ASSERT_EQ(network.posts.size(), each.posted ? 3U : 2U) << "then the completion and the challenges";
        if (each.posted) {
            EXPECT_EQ(network.posts.front().second, each.best);
        }
        EXPECT_EQ(reportsDue, 1);
    }
}

} // namespace
} // namespace tombrelle::test
