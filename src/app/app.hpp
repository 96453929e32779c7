// The whole game. A host builds one on an engine, steps the engine and sends it keys, touches and system events.
#pragma once

#include "app/engine_settings.hpp"
#include "core/build_settings.hpp"
#include "platform/platform.hpp"

#include <memory>

namespace tombrelle {

class Player;
struct Modules;

class App {
public:
    // The engine and all that the platform refers to have to outlive the app. A broken resource file or an
    // unreadable save throws a ResourceError: from here, or from the step of the engine in which the splash ends.
    App(Engine& engine, const Platform& platform, BuildSettings settings = BuildSettings::ofThisBuild());
    ~App();

    // For tools and tests.
    Modules& modules() { return *all; }
    Player& player();
    std::string profileAsJson() const;

private:
    std::unique_ptr<Modules> all;
};

// Puts the values of a JSON object into the profile of a game that is not running. Throws when it cannot.
void presetProfile(const Platform& platform, std::string_view json,
                   const BuildSettings& settings = BuildSettings::ofThisBuild());

} // namespace tombrelle
