// A long session: 2,000 runs in one launch, each followed back to the menu. What the game holds after the last run is
// set against what it held after the 100th: objects, listeners, timers and textures should not grow, and memory
// should stay within 5 %.

#include "bench/menu.hpp"
#include "bench/process_memory.hpp"
#include "playtest/bot.hpp"

namespace tombrelle {
namespace {

struct Holdings {
    PlaytestStats stats;
    double megabytes = 0;
};

// Once the menu has come back and stands still, since what a run leaves on the screen at its end varies.
Holdings holdings(Playtest& game) {
    game.wait(10'000);
    return {game.stats(), residentMegabytes()};
}

void longSession(benchmark::State& state) {
    constexpr int early = 100;
    constexpr int late = 2000;
    Holdings afterEarly;
    Holdings afterLate;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::unique_ptr<Playtest> menu = openMenu();
        Playtest& game = *menu;
        game.engine().events.observe({}); // the driver's log of events would grow without end
        Bot bot(game, newPlayer);
        for (int run = 1; run <= late; ++run) {
            playRun(game, bot, 20);
            game.log.clear();
            if (run == early)
                afterEarly = holdings(game);
        }
        afterLate = holdings(game);
    }
    const auto report = [&](const char* name, double before, double after) {
        state.counters[std::string(name) + "_100"] = before;
        state.counters[std::string(name) + "_2000"] = after;
    };
    report("objects", afterEarly.stats.objects, afterLate.stats.objects);
    report("listeners", afterEarly.stats.listeners, afterLate.stats.listeners);
    report("timers", afterEarly.stats.timers, afterLate.stats.timers);
    report("textures", afterEarly.stats.textures, afterLate.stats.textures);
    report("mb", afterEarly.megabytes, afterLate.megabytes);
    state.counters["memory_growth_percent"] = 100 * (afterLate.megabytes / afterEarly.megabytes - 1);
}
BENCHMARK(longSession)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tombrelle
