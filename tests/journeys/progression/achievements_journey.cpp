/*
 * Follows one achievement from the run that earns it to the game network. The bot plays to a score
 * and misses, the banner is watched frame by frame over the menu, and a sign-in from the
 * leaderboard button then sends the unlock that was held back.
 */
#include "core/events/game_network_events.hpp"
#include "core/profile/player.hpp"
#include "harness/menu_journey.hpp"
#include "playtest/bot.hpp"

namespace tombrelle::test {
namespace {

using AchievementJourney = MenuJourney;

INSTANTIATE_TEST_SUITE_P(On, AchievementJourney, testing::Values("android"));

// The player has turned the sign-in down before, so the achievement is only shown, until the leaderboard button signs
// the player in.
TEST_P(AchievementJourney, AnAchievementOfARunShowsItsBannerAndReachesTheNetworkAfterASignIn) {
    openMenu({{"lastTaskCompleted", 40}, {"lastCompletedChallengeIndex", 40}});
    Bot bot(game());
    bot.appetites.stars = Appetite::avoid;
    bot.startRun();
    bot.playToScore(15);
    bot.miss();
    ASSERT_TRUE(game().waitToSee("achievementBanner"));
    EXPECT_TRUE(game().seesText("Warming Up"));

    // The menu slides the counter in meanwhile, and the banner stays above it.
    bool sawBoth = false;
    // Ends when the banner goes, or after 20 seconds if it stays.
    for (const double end = game().now() + 20'000; game().sees("achievementBanner") && game().now() < end;) {
        game().step();
        const std::vector<SeenObject>& seen = game().look().objects;
        // The place in the list of what is seen, where later objects lie on top; its size if the
        // object is absent.
        const auto place = [&](std::string_view name) {
            return std::ranges::find(seen, name, &SeenObject::name) - seen.begin();
        };
        if (place("starsCounter") < std::ssize(seen) && place("achievementBanner") < std::ssize(seen)) {
            sawBoth = true;
            ASSERT_GT(place("achievementBanner"), place("starsCounter")) << "at " << game().now() << " ms";
        }
    }
    // Without this, the check of the order could pass by never having run.
    EXPECT_TRUE(sawBoth);
    EXPECT_TRUE(game().log.calls("gameNetwork", "unlockAchievement").empty());
    // The unlock is still owed to the network, with no banner due.
    EXPECT_TRUE(game().player().achievementSendEventOnly(1));

    game().wait(3000);
    // Set before the press, since the press is what starts the sign-in.
    game().outcome("login", "accepted");
    press("leaderboardButton");
    ASSERT_TRUE(game().waitUntil([&] { return !game().log.calls("gameNetwork", "unlockAchievement").empty(); }));
    const LogEntry unlock = game().log.calls("gameNetwork", "unlockAchievement").front();
    EXPECT_EQ(unlock.details["identifier"], "achievement_warming_up");
    EXPECT_FALSE(game().sees("achievementBanner")) << "its banner was shown already";
    EXPECT_TRUE(isAtRestAndPlayable());
}

} // namespace
} // namespace tombrelle::test
