/*
 * Lets a Completionist play a fresh profile to full completion within 30 days of game time, then
 * checks how it got there and what the statistics screen says. The log must hold no purchase and
 * the profile no skipped challenge, so the end was reached by play alone. The screen is read
 * twice, in the running game and after a restart, which shows that the completion was also saved.
 */
#include "completionist.hpp"
#include "core/profile/player.hpp"
#include "harness/journey.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace tombrelle::test {
namespace {

using PlayedToTheEnd = Journey;

TEST_F(PlayedToTheEnd, ANewPlayerCompletesTheWholeGameWithoutBuyingAnything) {
    options.launch.device = "iphone";
    options.profile = nullptr;
    isDailyRewardTaken = false;
    Playtest& game = start();
    Completionist player(game);
    const bool done = player.playToTheEnd(30);
    const Tally& tally = player.tally();
    fmt::print("{} runs, {:.1f} hours of game time, {} days; {} stars earned and {} spent\n", tally.runs,
               game.now() / 3.6e6, tally.days, tally.starsEarned, tally.starsSpent);
    // On failure the message lists what the player still lacks, and the checks below are not run.
    ASSERT_TRUE(done) << player.missing();
    EXPECT_TRUE(std::ranges::none_of(game.log.entries(), [](const LogEntry& entry) {
        return entry.kind == LogEntry::Kind::service && entry.name == "store" && entry.call == "purchase";
    })) << "nothing is bought with money";
    EXPECT_EQ(game.player().getValue(keys::challengesSkipped), 0);
    EXPECT_EQ(game.player().getValue(keys::autoSkippedChallenges), 0) << "every challenge can be done";

    // The statistics say so, also after the game has been closed and opened again.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "at once");
        if (restarted) {
            game.restart();
            game.wait(startUpTime);
            // Dialogs that greet the player after a launch would cover the statistics button.
            while (game.dialog())
                game.answer(1);
        }
        game.press("statisticsButton");
        EXPECT_TRUE(game.waitToSee("statsScreen", 3000));
        game.wait(3000);
        EXPECT_TRUE(game.seesText("100% COMPLETE"));
        game.back();
        game.wait(2000);
    }
}

} // namespace
} // namespace tombrelle::test
