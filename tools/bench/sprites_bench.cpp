// A thousand moving, differently tinted sprites of one sheet. The aims: one draw call, no allocation, and at most
// 0.15 ms of our own time in a frame; and the whole frame at most 1.10 times the bare GL floor's, and no slower than
// SDL's own renderer.

#include "app/engine_settings.hpp"
#include "bench/bare_gl.hpp"
#include "bench/frame_meter.hpp"
#include "bench/race.hpp"
#include "bench/sdl_sprites.hpp"
#include "engine/display/image.hpp"
#include "engine/loop/scope.hpp"
#include "engine/render/null_renderer.hpp"
#include "host/graphics/gl_renderer.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/host_folders.hpp"
#include "host/sound/silent_audio_device.hpp"

#include <GLES2/gl2.h>

#include <cmath>
#include <memory>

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

    // How far each sprite moves in a frame, in the order in which they are drawn.
    const std::vector<Point>& velocities() const { return steps; }

private:
    static constexpr int spriteCount = 1000;
    static constexpr Size spriteSize{32, 32};
    static constexpr double flightTime = 1e8; // longer than any measurement

    void addSprite(const Picture& picture) {
        Random& random = engine.random;
        auto& sprite = engine.stage.add<Image>(picture, spriteSize);
        const Point start{random.upTo(640), random.upTo(960)};
        sprite.moveTo(start);
        sprite.setFillColor({random.fraction(), random.fraction(), random.fraction()});
        const Point end{random.upTo(640), random.upTo(960)};
        scope.transition(sprite, {.x = end.x, .y = end.y, .time = flightTime});
        steps.push_back((end - start) * (frameTime / flightTime));
    }

    std::vector<Point> steps;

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

// Our frames in turns with those of a rival, which draws the same sprites from the first frame's draw list on and moves
// them alike.
template <typename Rival>
void raceWith(benchmark::State& state, Rival&& drawRivalFrame) {
    const GlSurface surface = GlSurface::offscreen();
    GlRenderer renderer;
    Swarm swarm(renderer);
    const auto screen = renderer.createTarget(640, 960);
    const auto ours = [&] {
        renderer.render(swarm.nextFrame(), *screen, Color::black());
        glFinish();
    };
    ours();
    auto rival = drawRivalFrame(swarm, GlTexture::of(*screen));
    rival();
    race(state, ours, rival);
}

// The floor: one vertex upload and one draw call a frame, the same texture and filtering, and a shader that only
// samples and tints.
void thousandSpritesBareGl(benchmark::State& state) {
    raceWith(state, [](Swarm& swarm, const GlTexture& screen) {
        return [&, bare = std::make_shared<BareGl>(), picture = replayOf(swarm.nextFrame(), screen)]() mutable {
            for (std::size_t sprite = 0; sprite < swarm.velocities().size(); ++sprite)
                for (std::size_t corner = 4 * sprite; corner < 4 * sprite + 4; ++corner) {
                    picture.vertices[corner].x += static_cast<float>(swarm.velocities()[sprite].x);
                    picture.vertices[corner].y += static_cast<float>(swarm.velocities()[sprite].y);
                }
            bare->draw(picture, screen);
            glFinish();
        };
    });
}
BENCHMARK(thousandSpritesBareGl)->Apply([](auto* row) { raced(row); });

// SDL's own renderer, one copy per sprite with a colour mod, and a sheet without mipmaps.
void thousandSpritesSdlRenderer(benchmark::State& state) {
    raceWith(state, [](Swarm& swarm, const GlTexture& screen) {
        const DrawList& list = swarm.nextFrame();
        const Texture& sheet = *list.batches.at(0).texture;
        std::vector<SdlSprites::Sprite> sprites;
        for (std::size_t sprite = 0; sprite < swarm.velocities().size(); ++sprite) {
            const Vertex& topLeft = list.vertices.at(4 * sprite);
            const Vertex& bottomRight = list.vertices.at(4 * sprite + 2);
            const auto texel = [](float share, int side) { return static_cast<int>(std::lround(share * side)); };
            const int left = texel(topLeft.u, sheet.width);
            const int top = texel(topLeft.v, sheet.height);
            sprites.push_back({.place = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y},
                               .area = {left, top, texel(bottomRight.u, sheet.width) - left,
                                        texel(bottomRight.v, sheet.height) - top},
                               .tint = {topLeft.color[0], topLeft.color[1], topLeft.color[2]},
                               .velocity = {static_cast<float>(swarm.velocities()[sprite].x),
                                            static_cast<float>(swarm.velocities()[sprite].y)}});
        }
        const std::optional<Bitmap> pixels =
            readBitmap(findResourceFolder() / "graphics/imagesheets/imagesheet_gameplay0.png");
        return [sdl = std::make_shared<SdlSprites>(pixels.value(), screen.width, screen.height),
                sprites = std::move(sprites)]() mutable { sdl->drawFrame(sprites); };
    });
}
BENCHMARK(thousandSpritesSdlRenderer)->Apply([](auto* row) { raced(row); });

} // namespace

} // namespace tombrelle
