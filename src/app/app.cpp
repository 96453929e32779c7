#include "app/app.hpp"

#include "app/modules.hpp"
#include "app/splash.hpp"
#include "app/start_up.hpp"
#include "core/log.hpp"
#include "core/profile/profile_boxes.hpp"

namespace tombrelle {

namespace {

// The first step draws the splash alone; the second loads the game behind it.
constexpr double loadingDelay = 2 * frameTime;

// A save that another program holds, or that the system cannot give now, is read again after this.
constexpr double readingAgainDelay = 1000; // ms

} // namespace

App::App(Engine& engine, const Platform& platform, BuildSettings settings)
    : engine(engine), platform(platform), settings(std::move(settings)), scope(engine) {
    platform.system.hideStatusBar();
    platform.system.keepScreenAwake();
    splash = showSplash(engine, platform.device);
    splashShownAt = engine.now();
    scope.after(loadingDelay, [this] { load(); });
}

// A player who has stars does not want a new profile over them because the system kept the save a moment: the splash
// stays until it can be read, however long that takes, and nothing is written before.
void App::load() {
    try {
        modules();
        waitingFor.reset();
        if (readingAgain)
            log::info("The profile could be read after {} more tries.", readingAgain);
    } catch (const UnreadableSave& error) {
        waitingFor = error.what();
        if (!readingAgain)
            log::error("{}; the game waits for it, trying again every second.", error.what());
        ++readingAgain;
        scope.after(readingAgainDelay, [this] { load(); });
    }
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
