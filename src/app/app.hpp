// The whole game. A host builds one on an engine, steps the engine and sends it keys, touches and system events.
#pragma once

#include "app/engine_settings.hpp"
#include "core/build_settings.hpp"
#include "engine/loop/scope.hpp"
#include "platform/platform.hpp"

#include <memory>
#include <optional>
#include <string>

namespace tombrelle {

class Player;
struct Modules;

class App {
public:
    // The engine and all that the platform refers to have to outlive the app. The app shows its splash at once and
    // loads the rest behind it, in the step after the first picture. A broken resource file throws a ResourceError:
    // from that step, or from the one in which the splash ends. A save that cannot be read now keeps the splash on
    // until it can.
    App(Engine& engine, const Platform& platform, BuildSettings settings = BuildSettings::ofThisBuild());
    ~App();

    // For tools and tests, which may ask before the game would have loaded: it loads then, or throws an
    // UnreadableSave.
    Modules& modules();
    Player& player();
    std::string profileAsJson();

    // Why the game still waits behind its splash for a save that it cannot read yet; nothing once it has loaded.
    const std::optional<std::string>& unreadableSave() const { return waitingFor; }

private:
    void load();

    Engine& engine;
    const Platform& platform;
    BuildSettings settings;
    Handle<DisplayObject> splash;
    double splashShownAt = 0;
    int readingAgain = 0;
    std::optional<std::string> waitingFor;
    Scope scope;
    std::unique_ptr<Modules> all;
};

// Puts the values of a JSON object into the profile of a game that is not running. Throws when it cannot.
void presetProfile(const Platform& platform, std::string_view json,
                   const BuildSettings& settings = BuildSettings::ofThisBuild());

} // namespace tombrelle
