// The memory that the game takes on the desktop above an empty GL window: the most that a process holds while it
// plays, against the most that one holds with only the window. Each is measured in a fresh process of its own, since
// what earlier benchmarks left on the heap would count otherwise. The aim: 80 MB.

#include "bench/menu.hpp"
#include "bench/process_memory.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "host/graphics/gl_renderer.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/host_memory.hpp"
#include "playtest/bot.hpp"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

extern char** environ;

namespace tombrelle {
namespace {

// The child's side: it measures what it was asked to and writes its peak to this file.
constexpr const char* reportFile = "TOMBRELLE_BENCH_MEMORY_REPORT";

void emptyWindow() {
    const GlSurface surface = GlSurface::offscreen();
    GlRenderer renderer;
    const auto screen = renderer.createTarget(640, 960);
    renderer.render(DrawList{}, *screen, Color::black());
    glFinish();
}

// The menu, the collection's screens and a dozen runs, enough for memory to settle, with the real mixer, and drawn as
// a window draws them: onto one screen, every few frames to save time. A window's swap hands the picture on only once
// it is finished, so no frame waits behind another; a bare flush would let the software rasteriser queue frame after
// frame, each holding its binned triangles, which no window ever does.
void playedGame() {
    const std::filesystem::path mix = std::filesystem::temp_directory_path() / fmt::format("mix-{}.wav", getpid());
    {
        const std::unique_ptr<Playtest> menu = openMenu(returningPlayer({.graphics = true, .audioFile = mix}));
        Playtest& game = *menu;
        Renderer& renderer = game.renderer();
        const auto screen = renderer.createTarget(game.engine().screen.pixelWidth, game.engine().screen.pixelHeight);
        int frames = 0;
        const auto draw = [&] {
            if (++frames % 10 == 0) {
                renderer.render(game.engine().draw(), *screen, Color::black());
                glFinish(); // as the window's swap does
            }
        };
        const auto wait = [&](double time) {
            for (int frame = 0; frame < static_cast<int>(time / frameTime); ++frame) {
                game.step();
                draw();
            }
        };
        for (const char* button : {"charactersButton", "powerupsButton", "statisticsButton", "settingsButton"}) {
            game.press(button);
            wait(2000);
            game.back();
            wait(2000);
        }
        Bot bot(game, regularPlayer);
        bot.onFrame = draw;
        for (int run = 0; run < 12; ++run)
            playRun(game, bot, 40);
        wait(5000);
        glFinish();
    }
    std::filesystem::remove(mix);
}

void childMeasure(benchmark::State& state, void (*measure)()) {
    returnLargeBlocksToTheSystem(); // as the game does at its start
    for ([[maybe_unused]] const auto iteration : state)
        measure();
    std::ofstream(std::getenv(reportFile)) << peakResidentMegabytes();
}

// Runs one of the two above in a new copy of this program, and answers its peak.
double peakOfChild(const std::string& name) {
    const std::filesystem::path report = std::filesystem::temp_directory_path() / fmt::format("memory-{}", getpid());
    const std::string filter = "--benchmark_filter=^childMeasure/" + name + "/";
    const std::string environment = std::string(reportFile) + "=" + report.string();
    std::vector<char*> arguments{const_cast<char*>("bench"), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> variables{const_cast<char*>(environment.c_str())};
    for (char** variable = environ; *variable; ++variable)
        variables.push_back(*variable);
    variables.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawn(&child, "/proc/self/exe", &quiet, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    double peak = -1;
    std::ifstream(report) >> peak;
    std::filesystem::remove(report);
    return peak;
}

void memoryAboveEmptyWindow(benchmark::State& state) {
    double window = 0;
    double game = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        window = peakOfChild("window");
        game = peakOfChild("game");
        if (window < 0 || game < 0)
            return state.SkipWithError("a measuring process failed");
    }
    state.counters["window_mb"] = window;
    state.counters["game_mb"] = game;
    state.counters["above_window_mb"] = game - window;
}
BENCHMARK(memoryAboveEmptyWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// Only a child asked to measure knows these two.
const bool isChild = [] {
    if (std::getenv(reportFile)) {
        benchmark::RegisterBenchmark("childMeasure/window", childMeasure, emptyWindow)->Iterations(1);
        benchmark::RegisterBenchmark("childMeasure/game", childMeasure, playedGame)->Iterations(1);
    }
    return true;
}();

} // namespace
} // namespace tombrelle
