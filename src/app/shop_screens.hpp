// Puts one of the two shops on the stage, not yet shown.
#pragma once

#include "presentation/screens/popup_screen.hpp"

namespace tombrelle {

struct Modules;

PopupScreen& addPowerupsScreen(Modules& modules, PopupOptions options);

} // namespace tombrelle
