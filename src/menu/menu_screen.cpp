/*
 * Runs the menu's moves and what hangs on them. A move-in settles the profile, fills the slot,
 * slides everything in and ends in finishMoveIn(); a move-out sends it all away and then calls the
 * requester's callback. Both can be asked for by event and begin by clearing the shared move
 * scope, so the later one wins. A run starts through startTheGame(), the slot's preparation and
 * then leaveForRun(). The flags set along the way are what MenuStatus reads to tell the other
 * parts whether the menu is free.
 */
#include "menu/menu_screen.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/board_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/game_network_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/events/stars_events.hpp"
#include "gameplay/board/next_start.hpp"
#include "menu/menu_bookkeeping.hpp"
#include "menu/test_console_square.hpp"
#include "presentation/motion/moves.hpp"

namespace tombrelle {

namespace {

constexpr double slideInTime = 250;
constexpr double startButtonTime = 300;
// After a run the start button ends at 200 + 300 = 500, later than the widgets at 250, so it is
// what decides the length of the move-in.
constexpr double startButtonDelayAfterRun = 200;

static_assert(std::max(slideInTime, startButtonDelayAfterRun + startButtonTime) >= menuMoveInAfterRun,
              "the board counts on this much time between a run's end and the next start");

// Runs while the needs member is being initialised, so the selection already points to the chosen
// character when the members declared after it are built.
MenuNeeds withCharacterSelected(MenuNeeds needs) {
    selectChosenCharacter(needs.player, needs.selection);
    return needs;
}

// A widget may stop its own transitions or be sent away on the way. Either counts as arriving, or the menu would
// wait for ever.
Motion slide(Point goal, double time, double delay, const Callback& onEnded) {
    return {.x = goal.x,
            .y = goal.y,
            .time = time,
            .delay = delay,
            .ease = Ease::outQuad,
            .onComplete = onEnded,
            .onCancel = onEnded};
}

} // namespace

// Members are built in the order of the header, and the callbacks handed over here merely keep a
// pointer to this object. Some lead to members built later, as those from actions() do to
// navigation, so they must not be called before construction is over.
MenuScreen::MenuScreen(MenuNeeds menuNeeds)
    : Actor(menuNeeds.toolkit.engine), needs(withCharacterSelected(std::move(menuNeeds))), flags(needs.menuFlags),
      status(flags, needs.toolkit.engine.stage), colors(needs.toolkit), hueCycle(needs.toolkit.engine, needs.theme),
      parts(*this, needs, colors, actions()), leftSlot(needs, parts.center, parts.layout(), colors),
      slot(needs, status, parts.center, leftSlot, colors,
           {.regenerateCharacter = scope.guard([this] { regenerateCharacter(true); }),
            .afterDraw = scope.guard([this] { parts.powerups.refreshPowerupButtonIcons(); })}),
      ratePrompt(needs), dailyReward(needs, status, ratePrompt, scope.guard([this] { regenerateCharacter(true); })),
      ads(needs, [this] { dailyReward.showIfPutOff(); }), navigation(needs, status, parts.powerups, slot, dailyReward) {
    name = "menu";
    events.dispatch(eventTypePlayMusic);
    flags.mainMenuShown = false;
    needs.player.chooseFreeGiftData();
    listen();
    // On a first launch the menu stays out until eventTypeMenuMoveIn comes, so the stale snapshot,
    // which moveIn() would otherwise drop, is dealt with here.
    if (needs.player.getValue(keys::firstLaunch))
        dropStaleChallengeSnapshot(needs.player);
    else
        moveIn({});
    ratePrompt.checkRateUs();
}

MenuActions MenuScreen::actions() {
    return {.start = [this] { startTheGame(); },
            .settings = [this] { navigation.openSettings(); },
            .leaderboard = [this] { navigation.openLeaderboard(); },
            .characters = [this] { navigation.charactersCallback(); },
            .powerups = [this] { navigation.openPowerups(); },
            .statistics = [this] { navigation.openStatistics(); }};
}

void MenuScreen::listen() {
    scope.listen(eventTypeMenuMoveIn, [this](const MenuMoveIn& request) { moveIn(request); });
    scope.listen(eventTypeMenuMoveOut, [this](const MenuMoveOut& request) { moveOut(request); });
    scope.listen(eventTypeMenuShownState, [this](const StateChange& change) { flags.mainMenuShown = change.state; });
    scope.listen(eventReplaceCharacterOnMainMenu, [this] { regenerateCharacter(false); });
    scope.listen(eventTypeRecolorChallengeWidget, [this] { colors.repaint(); });
    scope.listen(eventTypeDisableAds, [this] { parts.giveUpBannerRoom(); });
    scope.listen(systemEvent, [this](const SystemEvent& event) {
        if (event.type == SystemEventType::applicationResume)
            onResume();
    });
}

void MenuScreen::moveIn(const MenuMoveIn& request) {
    move.clear();
    events.dispatch(addMissingStars);
    selectChosenCharacter(needs.player, needs.selection);
    if (request.endGame)
        needs.player.flush();

    // Kept across move-ins: if the one after a run does not get to its end, the next may come with
    // endGame false, and finishMoveIn() still does the after-run work.
    runHasEnded = runHasEnded || request.endGame;
    flags.mainMenuShown = flags.menuAnimationInProgress = true;
    flags.notInMenu = status.gameStarted = false;
    offerTestConsole(*this, events);

    dropStaleChallengeSnapshot(needs.player);
    needs.player.chooseFreeGiftData();
    parts.title.refresh();
    // Runs after the rest of this method, so holds() answers for what slot.prepareMoveIn() has put
    // in place by then.
    move.after(1, [this] { leftSlot.rebuildShareButton(!slot.holds(GoodNews::rewardVideo)); });
    // Settled before the arc is arranged, because the layout places two or three buttons on it
    // depending on powerupsEnabled.
    enablePowerupsWhenDue(needs.player);
    parts.arrangeArc();
    reportProgress(needs.player, events);
    if (request.endGame && parts.characters.showsOneTimeCharacter())
        events.dispatch(eventReplaceCharacterOnMainMenu);
    slot.prepareMoveIn(request.endGame);

    announceMoveIn(request.endGame, request.noSound);
    hueCycle.start();
    slideIn(request.endGame, [this, callback = request.callback] { finishMoveIn(callback); });
    events.dispatch(currencyWidgetShow, {.time = slideInTime, .fromMainMenu = true});
}

void MenuScreen::announceMoveIn(bool afterRun, bool noSound) {
    events.dispatch(eventTypeSoundMainMenuMoveInOut);
    needs.toolkit.switchButtons(false);
    parts.powerups.refreshPowerupButtonIcons();
    events.dispatch(eventTypeChooseButtonToShow);

    // The bar fills up from the old snapshot, so it has to be built before the new one is taken.
    events.dispatch(eventTypeGenerateChallengeBar, {.showIt = true, .withPreviousChallenge = true, .noSound = noSound});
    takeChallengeSnapshot(needs.player);

    if (!afterRun)
        events.dispatch(eventTypeSetPlatformsAlpha, {.alpha = properties::platformsInMenuAlpha,
                                                     .time = properties::platformsInMenuAlphaSwitchHalfTime});
}

void MenuScreen::slideIn(bool afterRun, Callback onEnded) {
    const auto sliders = parts.sliders();
    const auto widgets = slot.widgets();
    // One arrival is counted for each slider and widget, and one more for the start button: 5
    // sliders and 2 widgets would make 8. The count and the transitions below have to agree, or
    // onEnded would come too early or not at all.
    const Callback arrived = afterAll(static_cast<int>(sliders.size() + widgets.size()) + 1, std::move(onEnded));

    for (const auto& [object, places] : sliders)
        move.transition(*object, slide(places.inPosition, slideInTime, 0, arrived));
    parts.start.alpha = 1;
    move.transition(parts.start, {.scale = 1,
                                  .time = startButtonTime,
                                  .delay = afterRun ? startButtonDelayAfterRun : 0.0,
                                  .ease = Ease::outBack,
                                  .onComplete = arrived});
    for (const Handle<GoodNewsButton>& widget : widgets) {
        widget->animIconLoopStart();
        widget->moveTransition = move.transition(*widget, slide(widget->inPosition, slideInTime, 0, arrived));
    }
}

void MenuScreen::finishMoveIn(const Callback& callback) {
    ads.checkMoxbury();
    // Reading and clearing the flag in one go keeps the after-run work to once per run. Activating
    // with unblock undoes the block that startTheGame() put on the start button.
    if (std::exchange(runHasEnded, false)) {
        dailyReward.checkIfDailyRewardToShow(false, false);
        parts.start.activate({.unblock = true});
        events.dispatch(loadNextBeatmachineSounds);
        ads.afterRun();
    } else if (flags.mainMenuDisplayedAfterLaunch) {
        needs.toolkit.switchButtons(true);
    }
    callIfSet(callback);
    slot.finishMoveIn();
    // Falls after the callback and slot.finishMoveIn(), so isBare() is still false while they run.
    // A statistics gain that was held back follows once the menu is at rest.
    flags.menuAnimationInProgress = false;
    if (std::exchange(statisticsGainHeld, false))
        events.dispatch(eventTypeUpdateStatisticButton);
}

void MenuScreen::moveOut(const MenuMoveOut& request) {
    move.clear();
    status.gameStarted = request.startGame;
    flags.menuAnimationInProgress = flags.notInMenu = true;
    slot.prepareMoveOut();
    ads.stopPolling();

    events.dispatch(eventTypeScoreTextInstantFade);
    events.dispatch(eventTypeSoundMainMenuMoveInOut);
    events.dispatch(eventTypeHideChallengeWidget);
    if (!request.startGame)
        events.dispatch(eventTypeSetPlatformsAlpha,
                        {.alpha = 0, .time = properties::platformsInMenuAlphaSwitchHalfTime});

    // Without a callback nobody takes over, and the menu counts as moving until it comes back.
    slideOut(request.moveOutDelay.value_or(0), [this, callback = request.callback] {
        leftSlot.removeCrossPromoButton();
        if (!callback)
            return;
        events.dispatch(eventTypeHideChallengeWidget);
        // Ends the animation before the callback takes over. isBare() stays false all the same, as
        // notInMenu remains set until the next move-in.
        flags.menuAnimationInProgress = false;
        callback();
    });
    events.dispatch(currencyWidgetHide);
}

void MenuScreen::slideOut(double delay, Callback onEnded) {
    const auto sliders = parts.sliders();
    auto widgets = slot.widgets();
    // Widgets that decline to join are dropped before the count is taken, as they get no
    // transition that could report an arrival.
    std::erase_if(widgets, [](const auto& widget) { return !widget->joinMoveOut(); });
    const Callback arrived = afterAll(static_cast<int>(sliders.size() + widgets.size()) + 1, std::move(onEnded));

    for (const auto& [object, places] : sliders) {
        move.cancelTransitions(*object);
        move.transition(*object, slide(places.outPosition, defaultTransitionTime, delay, arrived));
    }
    move.transition(parts.start, {.scale = properties::tinyScale,
                                  .time = startButtonTime,
                                  .delay = delay,
                                  .ease = Ease::inQuad,
                                  .onComplete = [this, arrived] {
                                      parts.start.alpha = 0;
                                      flags.mainMenuShown = false;
                                      arrived();
                                  }});
    leftSlot.slideOut(delay);
    for (const Handle<GoodNewsButton>& widget : widgets) {
        // Holds its own copy of the handle and tests it, since the widget may be gone by the time
        // its slide ends. The arrival counts either way.
        const Callback hidden = [widget, arrived] {
            if (widget)
                widget->onMovedOut();
            arrived();
        };
        // A widget that is already gone, or goes while being cancelled, counts as arrived at once,
        // so that the total still adds up.
        if (widget)
            move.cancelTransitions(*widget);
        if (widget) // cancelling may have been the end of it
            widget->moveTransition =
                move.transition(*widget, slide(widget->outPosition, defaultTransitionTime, delay, hidden));
        else
            arrived();
    }
}

void MenuScreen::startTheGame() {
    if (flags.menuAnimationInProgress || status.gameStarted)
        return;
    // Set before the slot prepares itself, so a second tap in the meantime is turned away by the
    // check above.
    status.gameStarted = true;
    needs.challengeFlags.exploited = needs.challengeFlags.challengeCompleted = false;
    needs.runFlags.boosterActivated = false;
    needs.toolkit.switchButtons(false);
    parts.start.deactivate({.block = true});
    // The delay is timed on scope, as anything timed on move is dropped when the next move begins.
    slot.prepareStart(scope.guard([this] { scope.after(1, [this] { leaveForRun(); }); }));
}

void MenuScreen::leaveForRun() {
    slot.stopTimers();
    ads.atRunStart();
    // Returns while the menu is still sliding, so the lines after it run at the start of the
    // slide, and the callback, which empties the slot, at its end.
    moveOut({.callback =
                 [this] {
                     if (needs.player.getValue(keys::tutorialCompleted))
                         events.dispatch(eventTypeScoreEarned, {.value = 0});
                     slot.empty();
                 },
             .startGame = true});
    // Stopped before the hue is set below, or a later step of the cycle would move it on again.
    hueCycle.stop();
    events.dispatch(eventTypeSetHueFromOuterRing);
    events.dispatch(eventTypeDeltaChangeHue, {.deltaHue = 0, .finalChange = true});
    events.dispatch(eventTypeStartGameplayMusic);
    events.dispatch(eventTypeStartGame);
}

void MenuScreen::regenerateCharacter(bool forReward) {
    parts.characters.rebuildPreview();
    // The order matters, because showIfPutOff() acts as well as answers: it is skipped for a
    // one-time character, but still tried when the call is for a reward, since forReward is tested
    // last.
    if (needs.selection.oneTimeCharacter || dailyReward.showIfPutOff() || forReward)
        return;
    events.dispatch(eventTypeSimRunOverListener);
    // The statistics button's gain is there to be seen: behind the draw's backdrop or a screen it waits for the menu.
    if (status.isCovered() || !flags.mainMenuShown)
        statisticsGainHeld = true;
    else
        events.dispatch(eventTypeUpdateStatisticButton);
}

void MenuScreen::onResume() {
    // Seen before the cross-promotion button slides in, as that switches the buttons off on its own account.
    const bool isUnderWay = !status.isBare() || !needs.toolkit.buttons.touchEnabled();
    // Coming back from the advert itself must not bring up the next one. Reading the flag also
    // clears it, so a later resume may offer one again.
    const bool backFromPromotion = std::exchange(flags.crossPromoClicked, false);
    if (!backFromPromotion && status.isBare() && !slot.isBusy() && leftSlot.checkCrossPromo())
        slot.removeCurrentGNWButton();
    parts.powerups.refreshPowerupButtonIcons();
    dailyReward.checkIfDailyRewardToShow(true, isUnderWay);
}

} // namespace tombrelle
