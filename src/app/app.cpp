#include "app/app.hpp"

#include "app/modules.hpp"
#include "app/splash.hpp"
#include "app/start_up.hpp"

namespace tombrelle {

namespace {

// The first step draws the splash alone; the second loads the game behind it.
constexpr double loadingDelay = 2 * frameTime;

} // namespace

App::App(Engine& engine, const Platform& platform, BuildSettings settings)
    : engine(engine), platform(platform), settings(std::move(settings)), scope(engine) {
    platform.system.hideStatusBar();
    platform.system.keepScreenAwake();
    splash = showSplash(engine, platform.device);
    splashShownAt = engine.now();
    scope.after(loadingDelay, [this] { modules(); });
}

App::~App() = default;

Modules& App::modules() {
    if (!all) {
        all = std::make_unique<Modules>(engine, platform, settings);
        // What the modules put on the stage waits behind the splash.
        if (splash)
            splash->toFront();
        startUp(*all, splash, splashShownAt);
    }
    return *all;
}

Player& App::player() {
    return modules().core.player;
}

std::string App::profileAsJson() {
    return modules().core.options.toJsonText();
}

void presetProfile(const Platform& platform, std::string_view json, const BuildSettings& settings) {
    EventLoop loop;
    Options options(loop, platform.clock, {platform.folders.documents, settings.SAVE_SIGNING_TEXT, &platform.disk},
                    platform.device.isSimulator);
    options.readJsonText(json);
    if (!options.store())
        throw ResourceError(platform.folders.documents, "the profile cannot be saved there");
}

} // namespace tombrelle
