/*
 * Fills a set of links with functions and hands it to the main menu, which reaches screens,
 * widgets and services through them. The functions are grouped by area and do their work when the
 * menu calls them, on the modules as they are then. Those that make a widget return an owning
 * pointer; those that add a screen put it on the stage and return a reference. The modules are
 * captured by reference, so they have to outlive the menu.
 */
#include "app/menu_connections.hpp"

#include "app/character_screens.hpp"
#include "app/modules.hpp"
#include "app/shop_screens.hpp"
#include "collection/characters/draw/character_unlock_widget.hpp"
#include "collection/powerups/upgrade_powerup_widget.hpp"
#include "collection/statistics/statistic_button_widget.hpp"
#include "progression/challenges/views/challenge_reward_button.hpp"
#include "progression/daily_reward/daily_reward_screen.hpp"

namespace tombrelle {
namespace {

void connectProgression(MenuLinks& links, Modules& modules) {
    links.makeChallengeReward = [&modules](bool handedOver, const Callback& regenerateCharacter) {
        return std::make_unique<ChallengeRewardButton>(modules.presentation.toolkit, modules.core.player,
                                                       modules.core.selection, handedOver, regenerateCharacter);
    };

    // Capturing this local reference by reference binds to the module itself, so the functions
    // below stay valid after the return. The same holds for services in connectServices.
    CoreModules& core = modules.core;
    links.isTodaysRewardOpen = [&core] {
        // Reads the clock at each call, so the answer follows the time while the menu stays open.
        return checkDailyReward(core.player, core.platform.clock.now()).checkIfTodaysDailyRewardNotGranted();
    };
    links.addDailyRewardScreen = [&modules, &core](bool instant, const Callback& regenerateCharacter) -> PopInScreen& {
        const DailyRewardScreen::Needs needs{core.player, core.selection, core.platform.clock, regenerateCharacter};
        return core.engine.stage.add<DailyRewardScreen>(modules.presentation.toolkit, needs, instant);
    };
}

void connectCharacters(MenuLinks& links, Modules& modules) {
    // The return type has to be written out: a lambda without it would deduce a value and try to
    // copy the screen.
    links.addCharactersScreen = [&modules]() -> PopupScreen& {
        return addCharactersScreen(modules, {.openedFromMainMenu = true});
    };
    links.makeCharacterUnlock = [&modules](const UnlockWidgetCallbacks& menu) {
        return std::make_unique<CharacterUnlockWidget>(
            DrawNeeds{modules.presentation.toolkit, modules.core.player, modules.core.selection}, menu.showCallback,
            DrawOptions{.afterDrawCallback = menu.afterDrawCallback, .hideCallback = menu.hideCallback});
    };
}

void connectStatistics(MenuLinks& links, Modules& modules) {
    links.makeStatisticsButton = [&modules](const Callback& onPressed) {
        return std::make_unique<StatisticButtonWidget>(modules.presentation.toolkit, modules.core.player, onPressed);
    };
    links.addStatsScreen = [&modules]() -> PopupScreen& { return addStatsScreen(modules); };
}

void connectShops(MenuLinks& links, Modules& modules) {
    // Has to be set before makeUpgradePowerup, which takes a copy of it.
    links.addPowerupsScreen = [&modules]() -> PopupScreen& {
        return addPowerupsScreen(modules, {.openedFromMainMenu = true});
    };
    // The copy in addShop keeps the function alive with the widget's maker. A reference to links
    // would dangle, because links is a local of makeMenu. The last callback adds the shop and
    // shows it in one go, whereas addPowerupsScreen leaves the showing to its caller.
    links.makeUpgradePowerup = [&modules, addShop = links.addPowerupsScreen](const UpgradeWidgetCallbacks& menu) {
        return std::make_unique<UpgradePowerupWidget>(
            modules.presentation.toolkit,
            UpgradePowerupWidget::Callbacks{menu.showCallback, menu.removeButtonFnc, [addShop] { addShop().show(); }});
    };
    links.addRemoveAdsShop = [&modules](Callback closeCallback) -> PopupScreen& {
        return addStarsShop(modules,
                            {.popup = {.closeCallback = std::move(closeCallback)}, .purchasesInfoAnimation = true});
    };
}

void connectServices(MenuLinks& links, Modules& modules) {
    ServiceModules& services = modules.services;
    // Bound to the address of the services, so the call reaches the live module; the menu supplies
    // the remaining argument, the callback that removes the button. The result is null when there
    // is nothing to promote.
    links.makeCrossPromoButton = std::bind_front(&ServiceModules::makeCrossPromoButton, &services);
    links.isIncentivizedAvailable = [&services] { return services.ads.isIncentivizedAvailable(); };

    // The handler already exists by now; signing in runs its init().
    links.signIn = [&services] { services.gameNetworkHandler.init(); };
    links.playerIsLoggedIn = [&services] { return services.gameNetworkHandler.playerIsLoggedIn(); };
    links.addTestNotificationForRegister = [&services] {
        services.localNotificationsHandler.addTestNotificationForRegister();
    };

    links.isMoxburyAdAvailable = [&services] { return services.varnel.isMoxburyAdAvailable(); };
    links.showMoxburiAd = [&services] { services.varnel.showMoxburiAd(); };
    links.likePublisherPage = [&services] { services.likePublisherPage(); };
}

} // namespace

std::unique_ptr<MenuScreen> makeMenu(Modules& modules) {
    MenuLinks links;
    connectProgression(links, modules);
    connectCharacters(links, modules);
    connectStatistics(links, modules);
    connectShops(links, modules);
    connectServices(links, modules);

    CoreModules& core = modules.core;
    // The links are moved in after the connect functions have filled them. The move does no harm
    // to the functions, since none of them refers to links itself.
    return std::make_unique<MenuScreen>(MenuNeeds{.toolkit = modules.presentation.toolkit,
                                                  .theme = core.theme,
                                                  .player = core.player,
                                                  .selection = core.selection,
                                                  .capturer = modules.presentation.screenshotCapturer,
                                                  .menuFlags = core.menuFlags,
                                                  .runFlags = core.runFlags,
                                                  .challengeFlags = core.challengeFlags,
                                                  .serviceFlags = core.serviceFlags,
                                                  .settings = core.settings,
                                                  .device = core.platform.device,
                                                  .clock = core.platform.clock,
                                                  .system = core.platform.system,
                                                  .dialogs = core.platform.dialogs,
                                                  .socialPages = core.socialPages,
                                                  .links = std::move(links)});
}

} // namespace tombrelle
