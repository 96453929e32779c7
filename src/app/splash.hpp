// The picture that covers the screen while the game starts: the same that the system showed a moment before.
#pragma once

#include "engine/engine.hpp"
#include "platform/device.hpp"

namespace tombrelle {

struct SplashChoice {
    std::string_view file;
    Size size;
};

SplashChoice chooseSplash(const Device& device, const Screen& screen);

// Empty when the picture is missing.
Handle<DisplayObject> showSplash(Engine& engine, const Device& device);

} // namespace tombrelle
