/*
 * Decides what a tap or the back key leads to. The methods behind the buttons first ask
 * status.isBare(), so a tap during a slide or under another screen is dropped. Characters,
 * power-ups and statistics go through leaveMenuFor(), which has MenuScreen slide the menu out
 * before the screen is added; the settings open over a menu that stays where it is.
 */
#include "menu/menu_navigation.hpp"

#include "core/events/game_network_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/language/texts.hpp"
#include "menu/good_news/good_news_slot.hpp"
#include "menu/menu_needs.hpp"
#include "menu/menu_status.hpp"
#include "menu/parts/powerups_button.hpp"
#include "menu/prompts/daily_reward_prompt.hpp"
#include "menu/settings/settings_screen.hpp"
#include "platform/system.hpp"

namespace tombrelle {

MenuNavigation::MenuNavigation(const MenuNeeds& needs, const MenuStatus& status, PowerupsButton& powerupsButton,
                               GoodNewsSlot& slot, DailyRewardPrompt& dailyReward)
    : needs(needs), status(status), powerupsButton(powerupsButton), slot(slot), dailyReward(dailyReward),
      events(needs.toolkit.engine.events), scope(needs.toolkit.engine) {
    scope.listen(eventTypeShowCharactersScreen, [this] { charactersCallback(); });
    scope.listen(eventTypeBackButtonPressed, [this] { askToQuit(); });
}

void MenuNavigation::openSettings() {
    if (!status.isBare())
        return;
    needs.toolkit.switchButtons(false);
    // The menu does not move out here, so clearing this flag is what makes isBare() false and
    // turns away a second request.
    needs.menuFlags.mainMenuShown = false;
    needs.toolkit.engine.stage.add<SettingsScreen>(needs).show();
}

void MenuNavigation::charactersCallback() {
    if (!status.isBare() || needs.menuFlags.dailyRewardScreenShown)
        return;
    leaveMenuFor(needs, scope.guard([this] {
        needs.links.addCharactersScreen().show();
        slot.remove(GoodNews::challengeReward);
    }));
}

void MenuNavigation::openPowerups() {
    if (!status.isBare())
        return;
    needs.player.setValue(keys::powerupsJustEnabled, false);
    powerupsButton.stopAnnouncing();
    leaveMenuFor(needs, scope.guard([this] {
        needs.links.addPowerupsScreen().show({},
                                             scope.guard([this] { events.dispatch(eventTypeUpdateStatisticButton); }));
    }));
}

void MenuNavigation::openStatistics() {
    if (!status.isBare())
        return;
    leaveMenuFor(needs, scope.guard([this] {
        needs.links.addStatsScreen().show({}, scope.guard([this] { dailyReward.showIfPutOff(); }));
    }));
}

void MenuNavigation::openLeaderboard() {
    if (!status.isBare())
        return;
    if (!needs.device.isAndroid() || needs.links.playerIsLoggedIn())
        events.dispatch(showLeaderBoardEvent);
    else
        needs.links.signIn();
}

void MenuNavigation::askToQuit() {
    // This asks isInFront() rather than isBare(), so the back key is answered even while the menu
    // is still sliding in.
    if (status.isInFront())
        needs.alerts().ask(texts::nativeAlertQuitQuestionTitle, texts::nativeAlertQuitQuestionText,
                           scope.guard([this] { needs.system.requestExit(); }));
}

void leaveMenuFor(const MenuNeeds& needs, Callback openScreen) {
    // Cleared before the move-out starts, so isBare() fails from this point and a second tap
    // cannot ask for another screen. The callback runs only when the slide out has ended.
    needs.menuFlags.mainMenuShown = false;
    needs.toolkit.switchButtons(false);
    needs.toolkit.engine.events.dispatch(eventTypeMenuMoveOut, {.callback = std::move(openScreen)});
}

} // namespace tombrelle
