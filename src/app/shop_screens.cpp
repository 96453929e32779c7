/*
 * Gathers what either shop needs from the modules and lets the stage build the screen. The caller
 * gets a reference to an object that it does not own.
 */
#include "app/shop_screens.hpp"

#include "app/modules.hpp"
#include "collection/powerups/powerups_screen.hpp"

namespace tombrelle {
namespace {

ShopNeeds shopNeeds(Modules& modules) {
    // The ads are asked anew on each call, so the answer fits that moment and not the one when the
    // shop was built.
    return {modules.presentation.toolkit, modules.core.player, modules.core.platform.clock,
            [&ads = modules.services.ads] { return ads.isIncentivizedAvailable(); }};
}

} // namespace

PopupScreen& addPowerupsScreen(Modules& modules, PopupOptions options) {
    const PowerupsScreenNeeds needs{shopNeeds(modules), modules.core.challengeFlags, modules.presentation.alerts,
                                    modules.presentation.openStarsShop};
    return modules.core.engine.stage.add<PowerupsScreen>(needs, std::move(options));
}

PopupScreen& addStarsShop(Modules& modules, StarsShopOptions options) {
    return modules.core.engine.stage.add<StarsIAPScreen>(shopNeeds(modules), modules.services.iap.currency(),
                                                         std::move(options));
}

} // namespace tombrelle
