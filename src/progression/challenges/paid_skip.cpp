/*
 * Turns a tap on the skip button into a purchase: an alert names the price, and a yes either takes
 * the stars or, when there are too few, leads by a second alert to the stars shop. Price and
 * challenge number are worked out from the player's record each time they are needed, so the order
 * of steps in the purchase decides which challenge they speak of. The skip event moves the player
 * up the ladder, and what follows it reads the new place.
 */
#include "progression/challenges/paid_skip.hpp"

#include "core/events/analytics_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/util/numbers.hpp"
#include "core/util/strings.hpp"
#include "presentation/alerts.hpp"
#include "progression/challenges/milestones.hpp"

namespace tombrelle {

PaidSkip::PaidSkip(const LadderNeeds& needs, Dialogs& dialogs)
    : events(needs.loop.events), player(needs.player), language(needs.language), dialogs(dialogs), scope(needs.loop) {}

void PaidSkip::offer() {
    if (!player.canSkipChallenge()) // the button of a bar that is on its way out
        return;
    const auto filledIn = [this](TextKey key, std::string_view placeholder, int number) {
        return replaceAll(language.text(key), placeholder, std::to_string(number));
    };
    dialogs.showAlert({.title = filledIn(texts::nativeAlertSkipChallengeTitle, "<num>", challengeNumber()),
                       .text = filledIn(texts::nativeAlertSkipChallengeText, "<price>", price()),
                       .buttons = {language.text(texts::nativeAlertSkipChallengeButtonBuy),
                                   language.text(texts::nativeAlertSkipChallengeButtonCancel)},
                       .onAnswer = scope.guard([this](int button) {
                           // The buy button is first in the list and answers as 1; any other
                           // answer changes nothing.
                           if (button == 1)
                               buy();
                       })});
}

// Grows evenly: after two skips it is the default plus twice the addition.
int PaidSkip::price() const {
    return properties::defaultSkipChallengePrice +
           properties::additionalSkipChallengePrice * player.getValue(keys::challengesSkipped);
}

void PaidSkip::buy() {
    if (player.getValue(keys::currencyCounter) < price()) {
        scope.after(1, [this] { offerStarsShop(); });
        return;
    }
    player.setIncrValue(keys::currencyCounter, -price());
    events.dispatch(eventTypeStarsCountChanged, {.value = player.getValue(keys::currencyCounter)});
    // Must go out before the skip event, after which challengeNumber() would name the next
    // challenge.
    events.dispatch(eventTypeGAChallengeSkipped, {.challenge_number = threeDigits(challengeNumber())});
    // Without this record GaugeReading::of finds no starting point, so a gauge has no old progress
    // to move on from.
    player.removeValue(keys::previousChallengeProgress);
    events.dispatch(eventTypeChallengeSkipped);
    callForReward();
    player.store(); // the price and the step up the ladder, in one write before the next frame
    events.dispatch(eventTypeToggleButton, {.state = true});
}

// The shop waits for the menu to move out, with the buttons off in the meantime; closing it brings
// the menu back in.
void PaidSkip::offerStarsShop() {
    const auto openShop = scope.guard([this] {
        events.dispatch(showIAPScreen,
                        {.closeCallback = scope.guard([this] { events.dispatch(eventTypeMenuMoveIn); })});
        events.dispatch(eventTypeToggleButton, {.state = true});
    });
    Alerts(dialogs, language)
        .ask(texts::skipChallengeNotEnoughGoldAlertTitle, texts::skipChallengeNotEnoughGoldAlertText,
             scope.guard([this, openShop] {
                 events.dispatch(eventTypeToggleButton, {.state = false});
                 events.dispatch(eventTypeMenuMoveOut, {.callback = openShop});
             }));
}

// A skipped challenge still gives its character, but no stars.
void PaidSkip::callForReward() {
    // After skipping challenge 4 the index is 4, the number just passed, so no 1 is added here.
    if (isShoppingChallenge(player.getValue(keys::lastCompletedChallengeIndex)))
        return; // its completion has called for it
    const bool showReward = player.getNextChallengeReward() != properties::challengeRewardNames.front();
    if (!showReward) {
        player.setValue(keys::lastRunChallengeCompleted, false);
        player.setValue(keys::lastRunChallengeSkipped, false);
    }
    events.dispatch(eventTypeChooseButtonToHide, {.showRewardButton = showReward});
}

} // namespace tombrelle
