// All that a host hands to the game besides the engine. Only app/ sees it whole; modules take the pieces they use.
#pragma once

#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/system.hpp"
#include "platform/wall_clock.hpp"

namespace tombrelle {

struct Platform {
    const Device& device;
    const Folders& folders;
    WallClock& clock;
    System& system;
    Dialogs& dialogs;
};

} // namespace tombrelle
