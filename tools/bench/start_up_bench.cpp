// A first launch on the desktop, put together as the window does it, with the real renderer and the real mixer: the
// time from a working GL context to the first picture with the splash, and the time that everything loaded behind the
// splash takes, up to and with the frame that takes the splash away. The aims: 100 ms to the splash, and all loading
// inside the splash's 1000 ms.

#include "bench/frame_meter.hpp"
#include "host/game_host.hpp"
#include "host/graphics/gl_renderer.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/host_folders.hpp"
#include "host/launch_options.hpp"
#include "host/sound/openal_device.hpp"
#include "playtest/data_folder.hpp"
#include "playtest/sight.hpp"

#include <GLES2/gl2.h>

#include <chrono>

namespace tombrelle {
namespace {

struct StillClock : WallClock {
    UnixSeconds now() const override { return 1'800'000'000; }
};

double wallTime() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void firstLaunch(benchmark::State& state) {
    // OpenAL's mute sound card mixes in real time like any other.
    setenv("ALSOFT_DRIVERS", "null", 1);
    double toSplash = 0;
    double loading = 0;
    double longestFrameBehindSplash = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const DataFolder data({});
        const GlSurface surface = GlSurface::offscreen();
        const double start = wallTime();

        GlRenderer renderer;
        const std::unique_ptr<OpenAlDevice> audio = OpenAlDevice::openSoundCard();
        if (!audio)
            return state.SkipWithError("OpenAL has no device");
        StillClock clock;
        Desktop desktop;
        Disk disk;
        GameHost host({renderer, *audio, clock, desktop, disk},
                      {.device = LaunchOptions{}.describeDevice(), .folders = prepareFolders(data.path)});
        const auto screen = renderer.createTarget(host.engine.screen.pixelWidth, host.engine.screen.pixelHeight);
        const auto frame = [&] {
            const double begun = wallTime();
            host.step();
            renderer.render(host.engine.draw(), *screen, Color::black());
            glFinish();
            return wallTime() - begun;
        };
        host.launch();
        frame();
        if (!lookAt(host.engine).named("splash"))
            return state.SkipWithError("the first picture has no splash");
        toSplash += wallTime() - start;

        double longest = 0;
        while (lookAt(host.engine).named("splash"))
            longest = std::max(longest, frame());
        loading += wallTime() - start;
        longestFrameBehindSplash = std::max(longestFrameBehindSplash, longest);
    }
    const auto launches = static_cast<double>(state.iterations());
    state.counters["to_splash_ms"] = toSplash / launches;
    state.counters["loading_ms"] = loading / launches;
    state.counters["longest_frame_ms"] = longestFrameBehindSplash;
}
BENCHMARK(firstLaunch)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tombrelle
