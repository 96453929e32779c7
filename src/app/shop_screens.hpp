// Puts one of the two shops on the stage, not yet shown.
#pragma once

#include "services/shop/stars_iap_screen.hpp"

namespace tombrelle {

struct Modules;

PopupScreen& addPowerupsScreen(Modules& modules, PopupOptions options);
PopupScreen& addStarsShop(Modules& modules, StarsShopOptions options);

} // namespace tombrelle
