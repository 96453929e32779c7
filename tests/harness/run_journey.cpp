/*
 * Starts a run with a chosen profile, lets a bot play it, and checks what the run and its log then
 * show. beginRun sets the launch and the bot that game() and bot() dereference unchecked, so a
 * journey calls it, or take or expectFlawlessRun which do so themselves, before it uses anything
 * else here.
 */
#include "harness/run_journey.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/run_events.hpp"
#include "gameplay/board/main_board.hpp"
#include "playtest/framing_meter.hpp"

namespace tombrelle::test {

void RunJourney::beginRun(const nlohmann::json& profile) {
    // That far up the ladder the challenge takes many runs, and gives no cause for a revive.
    options.profile = {{"tutorialCompleted", true}, {"lastTaskCompleted", 12}};
    // Overwrites key by key, so a journey can replace either default or add to them.
    options.profile.update(profile);
    current = &launch();
    player.emplace(*current);
    bot().startRun();
}

void RunJourney::take(PowerupId id) {
    PowerupLevels levels;
    levels[id] = levels[PowerupId::powerupSpawnChance] = 5;
    beginRun({{"powerupsUnlockedData", levels.levels}});
    bot().appetites.powerups = Appetite::seek;
    bot().playUntil([this] { return runFlags().activePowerup.has_value(); });
    ASSERT_EQ(runFlags().activePowerup, id);
}

void RunJourney::expectFlawlessRun(std::uint64_t seed, const std::string& device) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << " on " << device);
    options.seed = seed;
    options.launch.device = device;
    // The first level runs from 1 to 5 with the seed: seed 7 gives 1 + 2 = 3.
    beginRun({{"powerupsUnlockedData", {1 + seed % 5, 1, 0, 0, 5}}});

    FramingMeter framing;
    bot().appetites.powerups = Appetite::seek;
    bot().onFrame = [&] { framing.watch(bot().board(), game().engine().screen); };
    bot().playUntil([&] { return bot().score() >= 120 && game().count(eventTypeBoosterUsed) > 0; });
    // The handler refers to the local framing, so it must not outlive this function.
    bot().onFrame = {};

    constexpr double halfAHero = 40;
    EXPECT_EQ(game().count(eventTypeGameOver), 0);
    EXPECT_GT(framing.heroMargin, halfAHero);
    EXPECT_GT(framing.targetMargin, 0);
}

RunFlags& RunJourney::runFlags() {
    return game().app().modules().core.runFlags;
}

const RingField& RunJourney::field() {
    return bot().board().field();
}

testing::AssertionResult RunJourney::sentInOrder(std::initializer_list<std::string_view> names) {
    // Moves on only at a match: for A, B the log A, C, B succeeds, while B, A stops with B still
    // awaited and names it in the failure. An empty list succeeds.
    const auto* awaited = names.begin();
    for (const LogEntry& entry : game().log.entries())
        if (awaited != names.end() && entry.kind == LogEntry::Kind::event && entry.name == *awaited)
            ++awaited;
    return awaited == names.end() ? testing::AssertionSuccess()
                                  : testing::AssertionFailure() << *awaited << " did not come in its place";
}

} // namespace tombrelle::test
