/*
 * Decides whether the daily reward screen opens now, waits for the publisher's ad or is skipped,
 * and follows it until it closes. checkIfDailyRewardToShow goes through the launch and resume
 * flags before it hands over to showDailyRewardScreen. Closing leads through onClosed, and perhaps
 * the reminder question, to finish, which clears the flag that marks the screen as shown.
 */
#include "menu/prompts/daily_reward_prompt.hpp"

#include "core/events/game_network_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/language/texts.hpp"
#include "menu/menu_needs.hpp"
#include "menu/menu_status.hpp"
#include "menu/prompts/rate_prompt.hpp"
#include "presentation/screens/pop_in_screen.hpp"

namespace tombrelle {

DailyRewardPrompt::DailyRewardPrompt(const MenuNeeds& needs, const MenuStatus& status, RatePrompt& rate,
                                     Callback regenerateCharacter)
    : needs(needs), status(status), rate(rate), regenerateCharacter(std::move(regenerateCharacter)),
      flags(needs.menuFlags), events(needs.toolkit.engine.events), scope(needs.toolkit.engine) {
    // An open screen is replaced by a fresh one without its entrance, and dailyRewardScreenShown
    // stays set meanwhile.
    scope.listen(refreshDailyRewardScreen, [this] {
        if (!screen)
            return;
        screen.remove();
        open(true);
    });
}

void DailyRewardPrompt::checkIfDailyRewardToShow(bool onResume, bool isUnderWay) {
    // While the screen is up, or when it comes up now, the statistics button's gain waits for it to close.
    if (flags.dailyRewardScreenShown)
        return;

    if (onResume) {
        // A resume lifts the first launch's block, but not while the publisher's ad is still
        // marked as shown.
        if (!needs.serviceFlags.moxburyAddShown)
            flags.dailyDisabled = false;
        if (isUnderWay) {
            updateStatisticsButton();
            return;
        }
    }
    // A new player is left in peace for the rest of the first launch.
    if (std::exchange(flags.mainMenuDisplayedAfterLaunch, false)) {
        // The order matters: signInOnce and dailyDisabled both read firstLaunch, which the last
        // line clears.
        signInOnce();
        flags.dailyDisabled = needs.player.getValue(keys::firstLaunch);
        needs.player.setValue(keys::firstLaunch, false);
    }
    if (flags.dailyDisabled) {
        // No screen opens on this path, so the buttons are switched on here instead of in onShown.
        needs.toolkit.switchButtons(true);
        updateStatisticsButton();
    } else {
        showDailyRewardScreen();
    }
}

void DailyRewardPrompt::updateStatisticsButton() const {
    if (!status.gameStarted)
        events.dispatch(eventTypeUpdateStatisticButton);
}

void DailyRewardPrompt::signInOnce() {
    // On Android a first launch or an earlier refusal skips the sign-in; other systems go straight
    // to it.
    const bool wouldPester = needs.device.isAndroid() && (needs.player.getValue(keys::firstLaunch) ||
                                                          needs.player.getValue(keys::gameServicesLoginDenied));
    if (!wouldPester)
        needs.links.signIn();
}

bool DailyRewardPrompt::showIfPutOff() {
    if (!showDailyRewardScreenAfterMoxburyAd || !status.isInFront())
        return false;
    // Cleared before the call, which may set it again if another wait is needed. The early return
    // above leaves it set, so a later call can still open the screen.
    showDailyRewardScreenAfterMoxburyAd = false;
    showDailyRewardScreen();
    return true;
}

void DailyRewardPrompt::showDailyRewardScreen() {
    const ServiceFlags& services = needs.serviceFlags;
    // Android doesn't wait here, because the closing of its ad may go unreported and the reward
    // would then stay put off.
    if (services.moxburyAddShown && !services.moxburyAdsClosed && !needs.device.isAndroid()) {
        showDailyRewardScreenAfterMoxburyAd = true;
    } else if (status.isInFront() && needs.links.isTodaysRewardOpen()) {
        flags.dailyRewardScreenShown = true;
        needs.toolkit.switchButtons(false);
        events.dispatch(eventTypeMenuShownState, {.state = false});
        open(false);
    } else {
        // Without a screen there is no shown callback, so onShown is called directly to bring the
        // buttons back.
        onShown();
        if (status.isInFront())
            events.dispatch(eventTypeMenuShownState, {.state = true});
        events.dispatch(eventTypeUpdateStatisticButton);
    }
}

void DailyRewardPrompt::open(bool instant) {
    screen = needs.links.addDailyRewardScreen(instant, regenerateCharacter);
    const Callback shown = scope.guard([this] { onShown(); });
    const Callback hidden = scope.guard([this] { onClosed(); });
    if (instant)
        screen->showInstantly(shown, hidden);
    else
        screen->show(shown, hidden);
}

void DailyRewardPrompt::onShown() {
    const Callback switchOn = scope.guard([this] { needs.toolkit.switchButtons(true); });
    // showingRateUs is already true during the second before the alert appears, so the buttons
    // stay off through that delay too.
    if (rate.showingRateUs())
        rate.whenAnswered(switchOn);
    else
        switchOn();
}

void DailyRewardPrompt::onClosed() {
    events.dispatch(eventTypeMenuShownState, {.state = true});
    if (needs.player.getValue(keys::dailyRewardsNotificationQuestion))
        askAboutReminder();
    else
        finish();
}

void DailyRewardPrompt::askAboutReminder() {
    // Cleared before the alert appears, so the question isn't repeated even if no answer comes
    // back.
    needs.player.setValue(keys::dailyRewardsNotificationQuestion, false);
    const auto accept = [this] {
        needs.player.setValue(keys::dailyRewardsNotificationEnabled, true);
        needs.player.setValue(keys::askForLocalNotifications, false);
        if (needs.device.isIOS())
            needs.links.addTestNotificationForRegister();
        finish();
    };
    // Both answers must reach finish, or dailyRewardScreenShown would stay set and later checks
    // would return at once.
    needs.alerts().ask(texts::dailyRewardsNativeNotificationAskTitle, texts::dailyRewardsNativeNotificationAsk,
                       scope.guard(accept), scope.guard([this] { finish(); }));
}

void DailyRewardPrompt::finish() {
    flags.dailyRewardScreenShown = false;
    events.dispatch(eventTypeSimRunOverListener);
    events.dispatch(eventTypeUpdateStatisticButton);
}

} // namespace tombrelle
