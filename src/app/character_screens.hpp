// Puts the character chooser on the stage, not yet shown.
#pragma once

#include "presentation/screens/popup_screen.hpp"

namespace tombrelle {

struct Modules;

PopupScreen& addCharactersScreen(Modules& modules, const PopupOptions& options);

} // namespace tombrelle
