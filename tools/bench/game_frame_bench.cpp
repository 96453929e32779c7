// One whole picture of the game on the desktop's 640×960, down to the last pixel, by whatever renderer the GL driver
// offers: without a GPU, Mesa's software rasteriser. The aim: 6 ms of real time, so 60 frames a second with no GPU.
// The label names the renderer, since the figure means little without it. Beside the run, the same frame's draw list in
// turns through our renderer and through the bare GL floor; the aim there is at most 1.15 times the floor.

#include "bench/bare_gl.hpp"
#include "bench/frame_meter.hpp"
#include "bench/menu.hpp"
#include "bench/race.hpp"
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

// A frame five seconds into a run, drawn again and again: by our renderer, and by the bare floor vertex for vertex and
// texture for texture.
void runFrameBareGl(benchmark::State& state) {
    constexpr int framesIntoRun = 300;
    const std::unique_ptr<Playtest> menu = openMenu(returningPlayer({.graphics = true}));
    Playtest& game = *menu;
    Bot bot(game, regularPlayer);
    startRunFromMenu(game, bot);
    for (int frame = 0; frame < framesIntoRun; ++frame)
        bot.wantsToTap() ? game.tap() : game.step();
    const DrawList list = game.engine().draw();

    Renderer& renderer = game.renderer();
    const auto screen = renderer.createTarget(game.engine().screen.pixelWidth, game.engine().screen.pixelHeight);
    BareGl bare;
    const BareGl::Picture picture = replayOf(list, *screen);
    const auto ours = [&] {
        renderer.render(list, *screen, Color::black());
        glFinish();
    };
    const auto rival = [&] {
        bare.draw(picture, GlTexture::of(*screen));
        glFinish();
    };
    ours(); // the driver compiles its shaders now
    rival();
    race(state, ours, rival);
    state.counters["draw_calls"] = static_cast<double>(list.batches.size());
    state.counters["bare_draw_calls"] = static_cast<double>(picture.runs.size());
}
BENCHMARK(runFrameBareGl)->Apply([](auto* row) { raced(row); });

} // namespace

} // namespace tombrelle
