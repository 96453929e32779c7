#include "app/shop_screens.hpp"

#include "app/modules.hpp"
#include "collection/powerups/powerups_screen.hpp"

namespace tombrelle {
namespace {

ShopNeeds shopNeeds(Modules& modules) {
    ServiceModules& services = modules.services;
    return {modules.presentation.toolkit, modules.core.player, modules.core.platform.clock,
            [&services] { return services.ads.isIncentivizedAvailable(); }};
}

} // namespace

PopupScreen& addPowerupsScreen(Modules& modules, PopupOptions options) {
    const PowerupsScreenNeeds needs{shopNeeds(modules), modules.core.challengeFlags, modules.presentation.alerts,
                                    modules.presentation.openStarsShop};
    return modules.core.engine.stage.add<PowerupsScreen>(needs, std::move(options));
}

} // namespace tombrelle
