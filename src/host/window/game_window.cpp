/*
 * Runs the game in a window until its host has exited. playInWindow() sets up the surface,
 * renderer and audio device, hands them to a GameHost, launches it and enters runFrames(). Each
 * pass there sleeps until the next step is due, passes the waiting window events to the input,
 * takes the due steps and draws the game with the overlay on top. While the host is suspended, the
 * loop waits for events instead of pacing itself.
 */
#include "host/window/game_window.hpp"

#include "host/game_host.hpp"
#include "host/graphics/gl_renderer.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/host_folders.hpp"
#include "host/sound/openal_device.hpp"
#include "host/window/frame_pacer.hpp"
#include "host/window/window_input.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <random>
#include <thread>

namespace tombrelle {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// A signal does not always wake a waiting window, so a suspended game looks up now and then.
constexpr int napTime = 250;

class SystemClock : public WallClock {
public:
    UnixSeconds now() const override { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }
};

class SdlDesktop : public Desktop {
public:
    bool openAddress(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
    void copyText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void keepScreenAwake() override { SDL_DisableScreenSaver(); }
};

// The steady clock keeps its pace when the system time is changed, so such a change neither stalls
// the pacer nor makes steps due.
double steadyTime() {
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Size shapeOf(const Device& device) {
    return {static_cast<double>(device.pixelWidth), static_cast<double>(device.pixelHeight)};
}

// Enough to stay sharp however far the window is enlarged. A slight stretch does not show, and is not worth the memory.
int oversamplingFor(const Device& device, Size monitor) {
    // For a device 1000 pixels high, a fit of 1100 on the monitor keeps a factor of 1, and one of
    // 1200 gives 2.
    constexpr double unnoticedStretch = 1.15;
    return Viewport::fitting(shapeOf(device), monitor).height > device.pixelHeight * unnoticedStretch ? 2 : 1;
}

void printEvent(const SentEvent& event) {
    if (event.key != enterFrame.key)
        fmt::print(stderr, "event {}\n", event.name);
}

void show(GameHost& host, GlRenderer& renderer, GlSurface& surface) {
    const Viewport viewport = Viewport::fitting(host.engine.screen.size(), surface.pixelSize());
    // Drawing a list may render snapshots, so both are ready before the window becomes the target.
    const DrawList& game = host.engine.draw();
    const DrawList& overlay = host.overlay.draw();
    renderer.clearWindow();
    renderer.renderToWindow(game, viewport);
    renderer.renderToWindow(overlay, viewport);
    surface.present();
}

void runFrames(GameHost& host, GlRenderer& renderer, GlSurface& surface) {
    WindowInput input(surface, host);
    FramePacer pacer(steadyTime());
    while (!host.hasExited()) {
        if (host.isSuspended()) {
            // With a null event SDL leaves what arrived in the queue, so the poll below still
            // handles it, including the one that resumes the game. A timeout goes back to check
            // hasExited().
            if (!SDL_WaitEventTimeout(nullptr, napTime))
                continue;
            // A new pacer starts from the present; the old one would count the time spent
            // suspended as steps due.
            pacer = FramePacer(steadyTime());
        }
        std::this_thread::sleep_for(Milliseconds(pacer.timeUntilNextStep(steadyTime())));
        for (SDL_Event event; SDL_PollEvent(&event);)
            input.handle(event);
        // The events just handled, or a step itself, may suspend the host, so this is asked again
        // before each step.
        for (int steps = pacer.takeDueSteps(steadyTime()); steps > 0 && !host.isSuspended(); --steps)
            host.step();
        show(host, renderer, surface);
    }
}

} // namespace

void playInWindow(const LaunchOptions& options, bool traceEvents) {
    const Device device = options.describeDevice();
    GlSurface surface = GlSurface::window("Tombrelle", shapeOf(device));
    const Folders folders =
        prepareFolders(options.dataFolder.empty() ? defaultDataFolder(options.device) : options.dataFolder);
    if (const std::optional<Bitmap> icon = readBitmap(folders.resources / "icon.png"))
        surface.setIcon(*icon);

    GlRenderer renderer;
    std::unique_ptr<AudioDevice> audio = OpenAlDevice::openSoundCard();
    if (!audio)
        audio = std::make_unique<SilentAudioDevice>();
    SystemClock clock;
    SdlDesktop desktop;
    Disk disk;

    // Locals are destroyed in reverse order, so the host goes before the audio device, renderer
    // and surface it was given. Keep it declared after them.
    GameHost host({renderer, *audio, clock, desktop, disk},
                  {.device = device,
                   .folders = folders,
                   .seed = std::random_device()(),
                   .oversampling = oversamplingFor(device, surface.monitorPixelSize())});
    // Observing before launch() lets the trace include the events that launching sends.
    if (traceEvents)
        host.engine.events.observe(printEvent);
    host.launch();
    runFrames(host, renderer, surface);
}

} // namespace tombrelle
