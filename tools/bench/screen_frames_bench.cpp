// Every frame of each screen, from the touch that opens it until it has stood still for a while: our own time, the
// draw calls and the allocations of the frames in which nothing happens. The aims: 0.15 ms at the median and 2 ms at
// the 99.9th percentile, at most 60 draw calls, and no allocation in a quiet frame. The driver finds the button
// before the frames are measured, so that its own search is not counted; the touch and its release are.

#include "bench/frame_meter.hpp"
#include "bench/menu.hpp"
#include "bench/quiet_frames.hpp"
#include "playtest/bot.hpp"

#include <optional>
#include <span>

namespace tombrelle {
namespace {

constexpr double watchTime = 10'000;

// What to press in the menu, one after the other, to reach the screen.
using Path = std::span<const char* const>;

constexpr const char* settings[] = {"settingsButton"};
constexpr const char* characters[] = {"charactersButton"};
constexpr const char* statistics[] = {"statisticsButton"};
constexpr const char* leaderboard[] = {"leaderboardButton"};
constexpr const char* starsShop[] = {"starsCounter"};
constexpr const char* freeGift[] = {"freeGiftButton"};
constexpr const char* powerups[] = {"powerupsButton"};
constexpr const char* achievements[] = {"statisticsButton", "achievementsButton"};
constexpr Path menu;

struct ScreenFrames {
    FrameMeter meter;
    std::vector<std::size_t> drawCalls;
    int quietFrames = 0;
    int quietFramesThatAllocate = 0;
    std::int64_t quietAllocations = 0;

    // Touches the point in the first frame and lets go in the second.
    void watch(Playtest& game, double time, std::optional<Point> press = {}) {
        QuietFrames quiet(game);
        for (int frame = 0; frame < static_cast<int>(time / frameTime); ++frame) {
            quiet.beforeFrame();
            std::size_t batches = 0;
            const std::int64_t allocations = meter.measure([&] {
                if (press && frame < 2) {
                    game.touch(frame == 0 ? TouchPhase::began : TouchPhase::ended, *press);
                    quiet.noteTouch();
                }
                game.step();
                batches = game.engine().draw().batches.size();
            });
            drawCalls.push_back(batches);
            if (quiet.wasQuiet()) {
                ++quietFrames;
                quietFramesThatAllocate += allocations > 0;
                quietAllocations += allocations;
            }
        }
    }

    void report(benchmark::State& state) {
        meter.report(state);
        state.counters["p999_ms"] = meter.percentile(0.999);
        state.counters["most_draw_calls"] = static_cast<double>(*std::ranges::max_element(drawCalls));
        state.counters["quiet_frames"] = quietFrames;
        state.counters["quiet_frames_that_allocate"] = quietFramesThatAllocate;
        state.counters["allocs_per_quiet_frame"] = static_cast<double>(quietAllocations) / std::max(quietFrames, 1);
    }
};

void screenFrames(benchmark::State& state, Path path) {
    ScreenFrames frames;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::unique_ptr<Playtest> game = openMenu();
        for (std::size_t step = 0; step + 1 < path.size(); ++step) {
            game->press(path[step]);
            game->wait(2000);
        }
        if (path.empty()) {
            frames.watch(*game, watchTime);
            continue;
        }
        const Sight sight = game->look();
        const SeenObject* const button = sight.named(path.back());
        if (!button)
            return state.SkipWithError((std::string("nothing named ") + path.back() + " is on the screen").c_str());
        frames.watch(*game, watchTime, button->bounds.center());
    }
    frames.report(state);
}
BENCHMARK_CAPTURE(screenFrames, menu, menu)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrames, settings, settings)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrames, characters, characters)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrames, statistics, statistics)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrames, powerups, powerups)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrames, achievements, achievements)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrames, leaderboard, leaderboard)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrames, starsShop, starsShop)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenFrames, freeGift, freeGift)->Iterations(3)->Unit(benchmark::kMillisecond);

// From the fall, through the revive offer and the end of the run, until the menu has moved back in.
void gameOverFrames(benchmark::State& state) {
    ScreenFrames frames;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::unique_ptr<Playtest> game = openMenu();
        Bot bot(*game);
        bot.startRun();
        bot.playToScore(10);
        if (bot.isInRun())
            bot.miss();
        frames.watch(*game, watchTime);
    }
    frames.report(state);
}
BENCHMARK(gameOverFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tombrelle
