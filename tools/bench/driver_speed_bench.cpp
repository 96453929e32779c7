// How much faster than real time the driver plays without drawing: a session of menus and runs, against the time it
// took. The aim: 100 times real time.

#include "bench/menu.hpp"
#include "playtest/bot.hpp"

#include <chrono>

namespace tombrelle {
namespace {

void driverWithoutDrawing(benchmark::State& state) {
    double gameTime = 0;
    double realTime = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::unique_ptr<Playtest> menu = openMenu();
        Playtest& game = *menu;
        for (const char* button : {"charactersButton", "powerupsButton", "statisticsButton", "settingsButton"}) {
            game.press(button);
            game.wait(2000);
            game.back();
            game.wait(2000);
        }
        Bot bot(game, regularPlayer);
        for (int run = 0; run < 5; ++run)
            playRun(game, bot, 30);
        game.wait(5000);
        gameTime += game.now();
        realTime += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["game_seconds"] = gameTime / 1000;
    state.counters["times_real_time"] = gameTime / realTime;
}
BENCHMARK(driverWithoutDrawing)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tombrelle
