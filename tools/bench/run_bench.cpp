// Runs of the real game, played by the bot: what the model players score, how the camera frames them, and what a
// frame costs. The aims for a frame: 0.15 ms of our own time at the median and 2 ms at the 99.9th percentile, 16 draw
// calls, and no allocation in a quiet frame: one in which no event is sent, no sound starts, no outside service is
// called and no ring reaches the core. Frames in which only a sound starts are counted apart as well.

#include "bench/frame_meter.hpp"
#include "core/events/board_events.hpp"
#include "gameplay/board/main_board.hpp"
#include "playtest/bot.hpp"
#include "playtest/framing_meter.hpp"
#include "playtest/playtest.hpp"

namespace tombrelle {
namespace {

constexpr int longRun = 150;

// A first launch goes straight into a run.
PlaytestOptions straightIntoRun(std::uint64_t seed, std::array<int, powerupCount> powerupLevels = {0, 0, 0, 0, 1}) {
    return {.profile = {{"tutorialCompleted", true}, {"powerupsUnlockedData", powerupLevels}}, .seed = seed};
}

template <typename Number>
double percentile(std::vector<Number> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

// Medians to keep within: 6 to 15, 22 to 45, and 65 to 140.
void modelPlayer(benchmark::State& state, PlayerModel model) {
    std::vector<int> scores;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::uint64_t seed = scores.size() + 1;
        Playtest game(straightIntoRun(seed));
        scores.push_back(Bot(game, model, seed).playToScore(1000));
    }
    state.counters["median_score"] = percentile(scores, 0.5);
    state.counters["p10_score"] = percentile(scores, 0.1);
    state.counters["p90_score"] = percentile(scores, 0.9);
}
BENCHMARK_CAPTURE(modelPlayer, new, newPlayer)->Iterations(201)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(modelPlayer, regular, regularPlayer)->Iterations(201)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(modelPlayer, expert, expertPlayer)->Iterations(201)->Unit(benchmark::kMillisecond);

// The worst of all frames, for the player who strains the camera most: quick, and keen on boosters.
void framing(benchmark::State& state, const char* device) {
    FramingMeter worst;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        PlaytestOptions options = straightIntoRun(++seed, {5, 1, 1, 1, 5});
        options.launch.device = device;
        Playtest game(options);
        Bot bot(game);
        bot.appetites.powerups = Appetite::seek;
        bot.startRun();

        FramingMeter meter;
        bot.onFrame = [&] { meter.watch(bot.board(), game.engine().screen); };
        bot.playToScore(longRun);
        worst.heroMargin = std::min(worst.heroMargin, meter.heroMargin);
        worst.targetMargin = std::min(worst.targetMargin, meter.targetMargin);
        worst.fastestPan = std::max(worst.fastestPan, meter.fastestPan);
        worst.hardestJolt = std::max(worst.hardestJolt, meter.hardestJolt);
    }
    state.counters["hero_margin"] = worst.heroMargin;
    state.counters["target_margin"] = worst.targetMargin;
    state.counters["fastest_pan"] = worst.fastestPan;
    state.counters["hardest_jolt"] = worst.hardestJolt;
}
BENCHMARK_CAPTURE(framing, desktop, "desktop")->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(framing, android, "android")->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(framing, ipad, "ipad")->Iterations(40)->Unit(benchmark::kMillisecond);

// Every frame of long runs with all power-ups: the touch, the step and the draw list.
void runFrames(benchmark::State& state) {
    FrameMeter meter;
    std::vector<std::size_t> drawCalls;
    int eventlessFrames = 0;
    int eventlessFramesThatAllocate = 0;
    int quietFrames = 0;
    int quietFramesThatAllocate = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        Playtest game(straightIntoRun(++seed, {3, 3, 3, 3, 3}));
        Bot bot(game, {.leastTimeBetweenTaps = regularPlayer.leastTimeBetweenTaps});
        bot.startRun();
        const LiveRings& rings = bot.board().field().state().rings;

        // This takes the place of the driver's log, whose cost is not the game's.
        game.log.keepsSounds = false;
        bool quiet = true;
        game.engine().events.observe([&](const SentEvent& event) {
            quiet = quiet && (event.key == enterFrame.key || event.key == eventTypeRepositionHero.key);
        });
        while (bot.isInRun() && bot.score() < longRun) {
            const bool taps = bot.wantsToTap();
            std::size_t batches = 0;
            const int innerRing = rings.getInnerRing().ringNumber;
            const std::size_t calls = game.log.entries().size(); // the outside calls
            const std::int64_t sounds = game.log.soundCount();
            quiet = true;
            const std::int64_t allocations = meter.measure([&] {
                taps ? game.tap() : game.step();
                batches = game.engine().draw().batches.size();
            });
            drawCalls.push_back(batches);
            const bool eventless = quiet && rings.getInnerRing().ringNumber == innerRing;
            eventlessFrames += eventless;
            eventlessFramesThatAllocate += eventless && allocations > 0;
            quiet = eventless && game.log.entries().size() == calls && game.log.soundCount() == sounds;
            quietFrames += quiet;
            quietFramesThatAllocate += quiet && allocations > 0;
        }
        game.engine().events.observe({});
    }
    meter.report(state);
    state.counters["p999_ms"] = meter.percentile(0.999);
    state.counters["median_draw_calls"] = percentile(drawCalls, 0.5);
    state.counters["most_draw_calls"] = percentile(drawCalls, 1);
    state.counters["eventless_frames"] = eventlessFrames;
    state.counters["eventless_frames_that_allocate"] = eventlessFramesThatAllocate;
    state.counters["quiet_frames"] = quietFrames;
    state.counters["quiet_frames_that_allocate"] = quietFramesThatAllocate;
}
BENCHMARK(runFrames)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tombrelle
