// The engine that the game wants to run on.
#pragma once

#include "engine/engine.hpp"
#include "platform/device.hpp"
#include "platform/folders.hpp"

namespace tombrelle {

EngineSettings engineSettingsFor(const Device& device, const Folders& folders, std::uint64_t seed);

} // namespace tombrelle
