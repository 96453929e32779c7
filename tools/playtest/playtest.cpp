/*
 * Runs the whole game in one process, on a clock that moves by frames. `launch` builds a
 * `GameHost` from parts that this class owns, and `step` is the one place where a frame passes:
 * waiting, tapping and pressing all come down to it. What the game sends, plays and calls goes
 * into `log`. The data folder, clock, graphics, sound and log outlive the host, which a restart
 * replaces.
 */
#include "playtest/playtest.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "engine/render/null_renderer.hpp"
#include "host/graphics/gl_renderer.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/host_folders.hpp"
#include "playtest/ladder_preset.hpp"

#include <fmt/format.h>

#include <cmath>

namespace tombrelle {

namespace {

// The milliseconds that a frame may really wait for a server, so that a time-out means more than an instant.
constexpr int realTimeForHttp = 4;

// The surface is declared first, so it exists before the renderer is made and goes after it.
struct RealGraphics {
    GlSurface surface = GlSurface::offscreen();
    GlRenderer renderer;
};

// Rounds up, so 2.5 frames become 3. The small allowance keeps a rounding error such as
// 3.0000000001 from costing a fourth frame.
std::int64_t framesIn(double time) {
    return static_cast<std::int64_t>(std::ceil(time / frameTime - 1e-6));
}

} // namespace

// Real graphics are made on request; otherwise drawing goes to the null renderer.
struct Playtest::Graphics {
    explicit Graphics(bool isReal) : real(isReal ? std::make_unique<RealGraphics>() : nullptr) {}

    Renderer& renderer() { return real ? static_cast<Renderer&>(real->renderer) : blind; }

    std::unique_ptr<RealGraphics> real;
    NullRenderer blind;
};

// The later members read `options`, since `chosen` has been moved from.
Playtest::Playtest(PlaytestOptions chosen)
    : options(std::move(chosen)), dataFolder(options.launch.dataFolder), clock(options.now),
      graphics(std::make_unique<Graphics>(options.graphics)),
      sound(options.audioFile, [this](const std::string& name, double pitch) { log.addSound(now(), name, pitch); }) {
    launch();
}

// Defined here, where `Graphics` is a complete type that its `unique_ptr` can delete.
Playtest::~Playtest() = default;

// Serves the first start and each restart. The observers are attached before the host launches, so
// that what happens during the launch is logged too.
void Playtest::launch() {
    running =
        std::make_unique<GameHost>(Hardware{renderer(), sound, clock, desktop, options.disk ? *options.disk : realDisk},
                                   HostSettings{.device = options.launch.describeDevice(),
                                                .folders = prepareFolders(dataFolder.path),
                                                .build = options.build,
                                                .seed = options.seed});
    // Both hold on to the engine itself, since they may still be called while `running` lets go of it.
    Engine& game = running->engine;
    game.events.observe([this, &game](const SentEvent& event) { log.addEvent(game.now(), event); });
    running->services.observe([this, &game](auto service, auto call, const nlohmann::json& arguments) {
        log.addCall(game.now(), service, call, arguments);
        if (onCall)
            onCall(service, call);
    });
    // The exchange leaves null behind, so the preset is used for the first launch alone. A
    // restarted game finds what it saved itself.
    if (!options.profile.is_null())
        presetProfile(
            running->platform,
            withLadderPosition(std::exchange(options.profile, nullptr), running->platform.folders.resources).dump(),
            options.build);
    running->launch();
}

// A fault thrown by a frame comes first, then a save that the app could not read. With no host
// there is no app to ask.
std::optional<std::string> Playtest::gameFault() const {
    if (fault || !running)
        return fault;
    return running->app().unreadableSave();
}

GameHost& Playtest::liveHost() {
    if (running->hasExited())
        throw std::runtime_error("the game has exited");
    return *running;
}

// Lets one frame pass. If the game throws, neither the sound nor `afterFrame` gets that frame.
void Playtest::step() {
    ++clock.frames;
    running->outside.http.awaitActivity(realTimeForHttp);
    try {
        running->step();
    } catch (const std::exception& error) {
        // Kept as well as thrown on, because `runCommand` turns the exception into an answer and
        // play may continue. The first fault stays, as later ones may follow from it.
        if (!fault)
            fault = error.what();
        throw;
    }
    sound.recordFrame();
    if (afterFrame)
        afterFrame();
}

void Playtest::wait(double time) {
    for (std::int64_t frames = framesIn(time); frames > 0; --frames)
        step();
}

// The condition is tried before the first frame and again after the last: patience for two frames
// means three tries. If it holds at once, no time passes.
bool Playtest::waitUntil(const std::function<bool()>& condition, double patience) {
    for (std::int64_t frames = framesIn(patience); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

bool Playtest::waitToSee(std::string_view name, double patience) {
    return waitUntil([&] { return sees(name); }, patience);
}

bool Playtest::waitForEvent(std::string_view name, double patience) {
    // Starts at the end of the log, so an event sent before the call does not count. The position
    // is kept between frames, so the log must not be cleared while waiting, for example from
    // `afterFrame`.
    std::size_t next = log.entries().size();
    const auto wasSent = [&] {
        for (; next < log.entries().size(); ++next)
            if (const LogEntry& entry = log.entries()[next]; entry.kind == LogEntry::Kind::event && entry.name == name)
                return true;
        return false;
    };
    return waitUntil(wasSent, patience);
}

// Exactly one frame passes, between the two touches. `Bot::step` relies on that to keep taps and
// plain steps equally long.
void Playtest::tap(Point position) {
    touch(TouchPhase::began, position);
    step();
    running->touch(TouchPhase::ended, position);
}

void Playtest::press(std::string_view name) {
    const Sight sight = look();
    const SeenObject* const object = sight.named(name);
    if (!object)
        throw std::runtime_error(fmt::format("nothing named {} is on the screen", name));
    // The tap goes to a place, not to the object itself, so whatever takes touches at that spot
    // gets it.
    tap(object->bounds.center());
}

void Playtest::answer(int button) {
    const Dialog* const top = liveHost().dialogs.top();
    if (!top)
        throw std::runtime_error("no dialog is open");
    // Buttons count from 1: a dialog with two buttons takes 1 and 2.
    if (button < 1 || button > std::ssize(top->buttons))
        throw std::runtime_error(fmt::format("the dialog has no button {}", button));
    running->dialogs.answer(button);
}

void Playtest::restart(UnixSeconds timeAway) {
    quit();
    crashAndRestart(timeAway);
}

// Drops the host without a quit, so the next game starts from what was already in the data folder.
void Playtest::crashAndRestart(UnixSeconds timeAway) {
    // The old host goes before its sound is reset and before a new one opens the same folder.
    running.reset();
    sound.reset();
    moveClock(timeAway);
    // Another seed, so that the new game does not repeat the old one's draws, while the whole
    // playtest stays repeatable.
    ++options.seed;
    launch();
}

Renderer& Playtest::renderer() {
    return graphics->renderer();
}

Player& Playtest::player() {
    return app().player();
}

bool Playtest::buttonsOn() {
    return app().modules().presentation.toolkit.buttons.touchEnabled();
}

nlohmann::json Playtest::profile() {
    return nlohmann::json::parse(app().profileAsJson());
}

// Draws the current state to count its batches, each as one draw call, but lets no frame pass.
PlaytestStats Playtest::stats() {
    Engine& game = engine();
    const int drawCalls = static_cast<int>(game.draw().batches.size());
    return {.objects = game.stage.countDescendants(),
            .listeners = game.events.listenerCount(),
            .timers = game.timers.count(),
            .transitions = game.transitions.count(),
            .textures = renderer().textureCount(),
            .drawCalls = drawCalls};
}

// Draws the game on black and then the overlay on top, in a target of the screen's pixel size. The
// order matters, since the first pass starts the picture afresh.
Bitmap Playtest::picture() {
    if (!graphics->real)
        throw std::logic_error("a picture needs the graphics option");
    GlRenderer& renderer = graphics->real->renderer;
    const auto screen = renderer.createTarget(engine().screen.pixelWidth, engine().screen.pixelHeight);
    renderer.render(engine().draw(), *screen, Color::black());
    renderer.renderOver(running->overlay.draw(), *screen);
    return renderer.readPixels(*screen);
}

void Playtest::shot(const std::filesystem::path& pngFile) {
    if (!writePng(picture(), pngFile))
        throw std::runtime_error("cannot write " + pngFile.string());
}

} // namespace tombrelle
