// One whole picture of the game as it stands after its start-up, down to the last pixel. The aim: 6 ms on a software
// renderer.

#include "bench/frame_meter.hpp"
#include "engine/render/renderer.hpp"
#include "playtest/playtest.hpp"

#include <GLES2/gl2.h>

namespace tombrelle {

namespace {

void gameFrameRendered(benchmark::State& state) {
    Playtest game({.graphics = true});
    game.wait(5000);
    Renderer& renderer = game.renderer();
    const auto screen = renderer.createTarget(game.engine().screen.pixelWidth, game.engine().screen.pixelHeight);
    const auto frame = [&] {
        game.step();
        renderer.render(game.engine().draw(), *screen, Color::black());
        glFinish();
    };
    frame(); // the driver compiles its shaders now

    FrameMeter meter;
    for ([[maybe_unused]] const auto iteration : state)
        meter.measure(frame);
    meter.report(state);
    state.counters["draw_calls"] = game.stats().drawCalls;
}
BENCHMARK(gameFrameRendered)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace tombrelle
