// Puts the character chooser, or the statistics that lead to it, on the stage, not yet shown.
#pragma once

#include "presentation/screens/popup_screen.hpp"

namespace tombrelle {

struct Modules;

PopupScreen& addCharactersScreen(Modules& modules, const PopupOptions& options);
PopupScreen& addStatsScreen(Modules& modules);

} // namespace tombrelle
