// What the desktop's stand-ins for the outside services are built with.
#pragma once

#include "core/build_settings.hpp"
#include "engine/disk.hpp"
#include "engine/engine.hpp"
#include "engine/loop/scope.hpp"
#include "host/dialogs/host_dialogs.hpp"
#include "host/service_log.hpp"
#include "host/services/outcomes.hpp"
#include "platform/device.hpp"
#include "platform/folders.hpp"

namespace tombrelle {

struct StandInContext {
    // A service takes a moment over each answer.
    static constexpr double answerTime = 100;

    // A dialog whose outcome was ordered closes by itself after this long, or at any answer.
    static constexpr double orderedDialogTime = 1000;

    Engine& overlay; // its timers fire between the game's frames
    HostDialogs& dialogs;
    const ServiceLog& log;
    Outcomes& outcomes;
    const Device& device;
    const Folders& folders;
    Disk& disk;
    const BuildSettings& settings;
};

} // namespace tombrelle
