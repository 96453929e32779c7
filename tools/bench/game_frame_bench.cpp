// One whole picture of the game on the desktop's 640×960, down to the last pixel, by whatever renderer the GL driver
// offers: without a GPU, Mesa's software rasteriser. The aim: 6 ms of real time, so 60 frames a second with no GPU.
// The label names the renderer, since the figure means little without it.

#include "bench/frame_meter.hpp"
#include "bench/menu.hpp"
#include "engine/render/renderer.hpp"
#include "playtest/bot.hpp"

#include <GLES2/gl2.h>

namespace tombrelle {

namespace {

void gameFrameRendered(benchmark::State& state, bool inRun) {
    const std::unique_ptr<Playtest> menu = openMenu(returningPlayer({.graphics = true}));
    Playtest& game = *menu;
    Bot bot(game, regularPlayer);
    Renderer& renderer = game.renderer();
    const auto screen = renderer.createTarget(game.engine().screen.pixelWidth, game.engine().screen.pixelHeight);
    const auto frame = [&] {
        inRun&& bot.wantsToTap() ? game.tap() : game.step();
        renderer.render(game.engine().draw(), *screen, Color::black());
        glFinish();
    };
    frame(); // the driver compiles its shaders now

    // The rasteriser works on threads of its own, so the clock on the wall is the one that counts. On a busy machine
    // it waits for cores, and the time of all the threads together tells how much work a frame really is.
    FrameMeter meter(CLOCK_MONOTONIC);
    FrameMeter allThreads(CLOCK_PROCESS_CPUTIME_ID);
    for ([[maybe_unused]] const auto iteration : state) {
        if (inRun && !bot.isInRun())
            startRunFromMenu(game, bot); // a new run after each fall, out of the measure
        meter.measure([&] { allThreads.measure(frame); });
    }
    meter.report(state);
    state.counters["all_threads_p50_ms"] = allThreads.percentile(0.5);
    state.counters["draw_calls"] = game.stats().drawCalls;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK_CAPTURE(gameFrameRendered, menu, false)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(gameFrameRendered, run, true)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

} // namespace tombrelle
