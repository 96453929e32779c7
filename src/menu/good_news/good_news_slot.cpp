/*
 * Keeps the slot's offer in step with the menu: a choice is made on moving in or at an event, and
 * its widget then stands in place or slides in. Two records steer this. The handles in byKind tell
 * which widgets still exist, while buttonShown names the last offer and blocks another choice
 * until it is reset, even when the widget has gone. A draw that follows a payout goes round that
 * block and replaces the record.
 */
#include "menu/good_news/good_news_slot.hpp"

#include "core/events/menu_events.hpp"
#include "core/properties/economy.hpp"
#include "menu/left_slot.hpp"
#include "menu/menu_needs.hpp"
#include "menu/menu_status.hpp"
#include "presentation/stars/reward_particles.hpp"

namespace tombrelle {

// The needs are held by reference, as are the player and the events taken from them, so they all
// have to outlive the slot.
GoodNewsSlot::GoodNewsSlot(const MenuNeeds& needs, MenuStatus& status, Group& center, LeftSlot& leftSlot,
                           RecolorList& colors, Callbacks callbacks)
    : needs(needs), status(status), center(center), leftSlot(leftSlot), colors(colors), callbacks(std::move(callbacks)),
      player(needs.player), events(needs.toolkit.engine.events), scope(needs.toolkit.engine) {
    listen();
}

void GoodNewsSlot::listen() {
    scope.listen(eventTypeChooseButtonToShow,
                 [this](const ChooseButtonToShow& request) { chooseButtonToShow(request.transButton); });
    scope.listen(eventTypeChooseButtonToHide,
                 [this](const ChooseButtonToHide& request) { chooseButtonToHide(request); });
    scope.listen(eventTypeCheckIfShowUnlockNewCharacterWidget,
                 [this](const CheckUnlockWidget& request) { return checkIfShowUnlockCharacterWidget(request.delay); });
    scope.listen(characterBoughtNotEnoughCurrency, [this] { remove(GoodNews::characterUnlock); });
    // Only the record changes here and no widget is built, so chooseButtonToShow does nothing
    // until the record is reset.
    scope.listen(eventTypeReloadFreeGiftRef, [this] { buttonShown = GoodNews::freeGift; });
    // The draw is asked for directly, because buttonShown still names the video and
    // chooseButtonToShow would return at once.
    scope.listen(eventTypeVideoRewardButtonRemoved, [this] {
        if (!leftSlot.showsCrossPromo())
            checkIfShowUnlockCharacterWidget();
    });
    scope.listen(eventTypeClearRewardButtonMenuReference, [this](const ClearRewardButton& cleared) {
        if (!cleared.onlyClear || !leftSlot.showsCrossPromo())
            checkIfShowUnlockCharacterWidget();
    });
}

std::vector<Handle<GoodNewsButton>> GoodNewsSlot::widgets() const {
    std::vector<Handle<GoodNewsButton>> present;
    std::ranges::copy_if(byKind, std::back_inserter(present), [](const auto& handle) { return bool(handle); });
    return present;
}

// The video widget reports adWatched from the tap until its removal, so the slot counts as busy
// during the video, the payout and the way out.
bool GoodNewsSlot::isBusy() const {
    return std::ranges::any_of(widgets(), [](const auto& button) {
        return button->onboardTransition.isRunning() || button->adWatched() || button->holdsUnclaimedStars();
    });
}

// A count above 3 starts over before the widget is tested, so only a count of exactly 3 removes
// the draw for being ignored: 3 drops it, while 4 becomes 0 and keeps it.
void GoodNewsSlot::prepareMoveIn(bool afterRun) {
    if (player.getValue(keys::unlockCharacterButtonIgnoreCount) > 3)
        player.setValue(keys::unlockCharacterButtonIgnoreCount, 0, doNotWriteToFile);
    // A balance below the price has dropped the widget already. Nobody left to win happens only by drawing the last
    // character on the chooser, which leaves the widget behind.
    if (holds(GoodNews::characterUnlock) &&
        (player.getValue(keys::unlockCharacterButtonIgnoreCount) > 2 || player.checkIfAllCharactersUnlocked())) {
        // Removing a widget doesn't touch buttonShown, so it has to be reset as well, or the
        // choice at the end would find the slot taken.
        remove(GoodNews::characterUnlock);
        buttonShown.reset();
    }
    if (holds(GoodNews::upgradePowerup) && !player.getPowerupToUpgrade()) {
        remove(GoodNews::upgradePowerup);
        buttonShown.reset();
        // The offer was counted when it was made. With no run in between that is taken back, so 5
        // returns to 4 and the next offer isn't put off.
        if (!afterRun)
            player.setIncrValue(keys::powerupsButtonRunsCount, -1);
    }
    chooseButtonToShow(false);
}

void GoodNewsSlot::finishMoveIn() {
    const Handle<GoodNewsButton> reward = widget(GoodNews::challengeReward);
    if (reward && reward->rewardsCharacter()) {
        emittUnlockParticles(needs.toolkit, reward->localToContent());
    } else if (reward && reward->holdsUnclaimedStars()) {
        // Unclaimed stars are collected without waiting for a tap, and with no callback to follow.
        // The reset then opens the slot to the next choice.
        reward->touch({});
        buttonShown.reset();
    }
}

void GoodNewsSlot::prepareMoveOut() {
    if (holds(GoodNews::characterUnlock))
        player.setIncrValue(keys::unlockCharacterButtonIgnoreCount, 1, doNotWriteToFile);
    // The list is a copy, so a widget may drop out while it is walked. Each handle is tested again
    // before the second call, in case stopping the loop has ended its widget.
    for (const auto& button : widgets()) {
        if (button)
            button->animIconLoopStop();
        if (button)
            button->stopAnimation();
    }
}

// All the counting is done before the start, which may lead out of the menu. The exchange clears
// the flag as it reads it, so a second call doesn't count the same run twice.
void GoodNewsSlot::prepareStart(const Callback& start) {
    if (std::exchange(increasePowerupButtonRunsCount, false))
        player.setIncrValue(keys::powerupsButtonRunsCount, 1, doNotWriteToFile);
    if (holds(GoodNews::characterUnlock))
        player.setIncrValue(keys::unlockCharacterButtonIgnoreCount, 1, doNotWriteToFile);
    if (const auto& video = widget(GoodNews::rewardVideo); video && !video->adWatched())
        player.setValue(keys::freeVideoRewardIgnored, true, doNotWriteToFile);

    // A ready gift is handed the start as its callback, so calling it here too would start the run
    // twice.
    if (const auto& gift = widget(GoodNews::freeGift); gift && gift->active())
        gift->touch(start);
    else
        start();
}

void GoodNewsSlot::stopTimers() {
    if (const auto& gift = widget(GoodNews::freeGift))
        gift->stopTimers();
}

void GoodNewsSlot::empty() {
    for (Handle<GoodNewsButton>& button : byKind)
        button.remove();
    buttonShown.reset();
}

void GoodNewsSlot::removeCurrentGNWButton() {
    if (const auto& gift = widget(GoodNews::freeGift); !gift || !gift->active())
        empty();
}

void GoodNewsSlot::chooseButtonToShow(bool transButton) {
    if (buttonShown || leftSlot.showsCrossPromo())
        return;
    // Has to be read before the buttons go off, since it decides whether they may come on again
    // when no widget slides in.
    const bool buttonsWereOn = needs.toolkit.buttons.touchEnabled();
    needs.toolkit.switchButtons(false);
    remove(GoodNews::rewardVideo);
    remove(GoodNews::freeGift);

    follow(chooseGoodNews(facts()), transButton);
    // Done after the choice, which still has to see the high count: at 3 it passes over the draw
    // rule, and the 0 set here lets the draw return next time.
    if (player.getValue(keys::unlockCharacterButtonIgnoreCount) >= 3)
        player.setValue(keys::unlockCharacterButtonIgnoreCount, 0, doNotWriteToFile);

    // On this path the buttons stay off, because slideIn switches them on when the widget arrives.
    if (transButton && shownWidget())
        slideIn(*shownWidget(), 0);
    else if (buttonsWereOn && !needs.menuFlags.menuAnimationInProgress) // a move switches them on at its own end
        needs.toolkit.switchButtons(true);
}

// A widget slides away if a new offer is to be brought, or if it is a draw the stars no longer pay
// for, and in that second case alone nothing follows it. Any other widget is removed at once and
// replaced without a slide.
void GoodNewsSlot::chooseButtonToHide(const ChooseButtonToHide& request) {
    const bool bring = request.showRewardButton || (request.showRewardButtonIfInMenu && needs.menuFlags.mainMenuShown &&
                                                    !needs.menuFlags.notInMenu);
    GoodNewsButton* const shown = shownWidget();
    const bool drawIsOutOfReach = buttonShown == GoodNews::characterUnlock &&
                                  player.getValue(keys::currencyCounter) < properties::currencyCharacterUnlockAmount;
    if (shown && (bring || drawIsOutOfReach)) {
        if (!bring)
            needs.toolkit.switchButtons(false);
        slideAway(*shown, bring);
    } else if (shown || bring || needs.challengeFlags.showChallengeReward) {
        if (shown) {
            needs.toolkit.switchButtons(true);
            shown->removeMe();
        }
        // Needed even when no widget was found, since buttonShown may still name one that has
        // gone.
        buttonShown.reset();
        chooseButtonToShow(bring);
    }
}

bool GoodNewsSlot::checkIfShowUnlockCharacterWidget(double delay) {
    if (!status.isInFront() || !mayOfferDrawAfterReward(facts()))
        return false;
    createUnlockNewArrowButton();
    const Handle<GoodNewsButton> button = widget(GoodNews::characterUnlock);
    needs.toolkit.switchButtons(false);
    // The handle is captured by value and tested on arrival, as the widget may be removed during
    // the slide.
    slideIn(*button, delay, [button] {
        if (button)
            button->animate();
    });
    return true;
}

void GoodNewsSlot::slideIn(GoodNewsButton& button, double delay, Callback onArrived) {
    button.moveTo({button.offScreenX(), button.inPosition.y});
    // A run may have begun during the slide, and the buttons must then stay off.
    const auto switchOn = [this] {
        if (!status.gameStarted)
            needs.toolkit.switchButtons(true);
    };
    // Kept in the widget so that isBusy can tell that it is still sliding.
    button.onboardTransition = scope.transition(button, {.x = button.inPosition.x,
                                                         .time = properties::HUDTransitionTime,
                                                         .delay = delay,
                                                         .ease = Ease::outBack,
                                                         .onComplete = [switchOn, onArrived = std::move(onArrived)] {
                                                             switchOn();
                                                             callIfSet(onArrived);
                                                         }});
}

void GoodNewsSlot::slideAway(GoodNewsButton& button, bool chooseAgain) {
    button.animIconLoopStop();
    // Must come before the new transition, or it would cancel that one too. It also stops a slide
    // in that would pull x the other way.
    scope.cancelTransitions(button);
    button.onboardTransition = scope.transition(button, {.x = button.offScreenX(),
                                                         .time = properties::HUDTransitionTime,
                                                         .ease = Ease::outCirc,
                                                         .onComplete = [this, chooseAgain] {
                                                             needs.toolkit.switchButtons(true);
                                                             // Emptying resets buttonShown, without which the
                                                             // next choice would return at once. The buttons are
                                                             // already on by then, so that choice switches them
                                                             // on again if it finds nothing to offer.
                                                             empty();
                                                             if (chooseAgain)
                                                                 chooseButtonToShow(true);
                                                         }});
}

} // namespace tombrelle
