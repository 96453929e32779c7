// The worst frame of a first run after a launch, when every sound is heard for the first time, the landings are
// captured for the share picture, and the end of the run writes that picture and the profile. The real renderer and
// the real mixer are on. The aim: 8 ms.

#include "bench/frame_meter.hpp"
#include "bench/menu.hpp"
#include "playtest/bot.hpp"

#include <fmt/format.h>
#include <unistd.h>

namespace tombrelle {
namespace {

// Long enough for the revive offer to pass and the menu to move back in, which writes the profile.
constexpr double afterTheRun = 8000;

void worstRunFrame(benchmark::State& state) {
    FrameMeter ours;                       // the thread's own time
    FrameMeter onTheWall(CLOCK_MONOTONIC); // with the waits for the disk
    std::uint64_t seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::filesystem::path mix = std::filesystem::temp_directory_path() / fmt::format("mix-{}.wav", getpid());
        const std::unique_ptr<Playtest> menu =
            openMenu(returningPlayer({.seed = ++seed, .graphics = true, .audioFile = mix}));
        Playtest& game = *menu;
        Bot bot(game, regularPlayer, seed);
        bot.startRun();
        const auto frame = [&](bool tap) {
            onTheWall.measure([&] {
                ours.measure([&] {
                    tap ? game.tap() : game.step();
                    game.engine().draw();
                });
            });
        };
        while (bot.isInRun())
            frame(bot.wantsToTap());
        for (int after = 0; after < static_cast<int>(afterTheRun / frameTime); ++after)
            frame(false);
        std::filesystem::remove(mix);
    }
    ours.report(state);
    state.counters["wall_max_ms"] = onTheWall.percentile(1);
}
BENCHMARK(worstRunFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tombrelle
