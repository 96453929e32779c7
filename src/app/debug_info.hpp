// The developer overlay: memory, object count, build name and frame rate, in red in the corners of the screen.
#pragma once

#include "core/build_settings.hpp"
#include "engine/engine.hpp"
#include "engine/loop/scope.hpp"
#include "engine/text/text.hpp"
#include "platform/system.hpp"

namespace tombrelle {

class DebugInfo {
public:
    DebugInfo(Engine& engine, const System& system, const BuildSettings& settings);

private:
    void show();
    void hide();
    void countFrames();

    // `corner` is the place on the screen, from (0, 0) at the top left to (1, 1).
    Text& addLabel(Point corner, std::string text);

    Engine& engine;
    const System& system;
    const BuildSettings& settings;

    Handle<Text> memory;
    Handle<Text> objectCount;
    Handle<Text> buildName;
    Handle<Text> frameRate;
    int frames = 0;

    Scope whileShown;
    Scope scope;
};

} // namespace tombrelle
