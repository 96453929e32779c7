// The devices that the desktop can pose as.
#pragma once

#include "platform/device.hpp"

#include <string_view>
#include <vector>

namespace tombrelle {

std::vector<std::string> deviceNames();

// Throws for a name that is not listed.
Device deviceNamed(std::string_view name);

} // namespace tombrelle
