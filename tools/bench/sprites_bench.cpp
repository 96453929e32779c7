// A thousand moving, differently tinted sprites of one sheet. The aim: one draw call, no allocation, and at most
// 0.15 ms of our own time in a frame.

#include "app/engine_settings.hpp"
#include "bench/frame_meter.hpp"
#include "engine/display/image.hpp"
#include "engine/loop/scope.hpp"
#include "engine/render/null_renderer.hpp"
#include "host/graphics/gl_renderer.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/host_folders.hpp"
#include "host/sound/silent_audio_device.hpp"

#include <GLES2/gl2.h>

namespace tombrelle {

namespace {

class Swarm {
public:
    explicit Swarm(Renderer& renderer)
        : engine(renderer, audio, engineSettingsFor({}, {.resources = findResourceFolder()}, 1)) {
        const ImageSheet sheet = engine.pictures.loadSheet("graphics/imagesheets/imagesheet_gameplay0.png",
                                                           "imagesheets/imagesheet_gameplay0.json");
        auto frame = sheet.begin();
        for (int i = 0; i < spriteCount; ++i) {
            addSprite(frame->second);
            if (++frame == sheet.end())
                frame = sheet.begin();
        }
        // The first frame starts the transitions.
        nextFrame();
    }

    const DrawList& nextFrame() {
        engine.step();
        return engine.draw();
    }

private:
    static constexpr int spriteCount = 1000;
    static constexpr Size spriteSize{32, 32};
    static constexpr double flightTime = 1e8; // longer than any measurement

    void addSprite(const Picture& picture) {
        Random& random = engine.random;
        auto& sprite = engine.stage.add<Image>(picture, spriteSize);
        sprite.moveTo({random.upTo(640), random.upTo(960)});
        sprite.setFillColor({random.fraction(), random.fraction(), random.fraction()});
        scope.transition(sprite, {.x = random.upTo(640), .y = random.upTo(960), .time = flightTime});
    }

    SilentAudioDevice audio;
    Engine engine;
    Scope scope{engine};
};

// Our own share of a frame: the step and the draw list.
void thousandSprites(benchmark::State& state) {
    NullRenderer renderer;
    Swarm swarm(renderer);
    FrameMeter meter;
    for ([[maybe_unused]] const auto iteration : state)
        meter.measure([&] { benchmark::DoNotOptimize(swarm.nextFrame()); });
    meter.report(state);
    state.counters["draw_calls"] = static_cast<double>(swarm.nextFrame().batches.size());
}
BENCHMARK(thousandSprites)->Unit(benchmark::kMillisecond);

// The whole frame, down to the last pixel.
void thousandSpritesRendered(benchmark::State& state) {
    const GlSurface surface = GlSurface::offscreen();
    GlRenderer renderer;
    Swarm swarm(renderer);
    const auto screen = renderer.createTarget(640, 960);
    const auto frame = [&] {
        renderer.render(swarm.nextFrame(), *screen, Color::black());
        glFinish();
    };
    frame(); // the driver compiles its shaders now

    FrameMeter meter(CLOCK_MONOTONIC);
    for ([[maybe_unused]] const auto iteration : state)
        meter.measure(frame);
    meter.report(state);
}
BENCHMARK(thousandSpritesRendered)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace tombrelle
