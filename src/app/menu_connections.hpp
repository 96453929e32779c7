// Builds the main menu, connected to every screen, widget and service that it leads to.
#pragma once

#include "menu/menu_screen.hpp"

namespace tombrelle {

struct Modules;

std::unique_ptr<MenuScreen> makeMenu(Modules& modules);

} // namespace tombrelle
