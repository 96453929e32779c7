/*
 * Answers requests for a challenge bar by retiring the old one and building another from the
 * player's record. A request to regenerate passes through the same event as a plain one and, if a
 * screen is open, adds a wait for the screens to close. That wait has its own scope, so a newer
 * bar or the start of a run can drop it while the lasting listeners stay.
 */
#include "progression/challenges/views/challenge_bar_host.hpp"

#include "core/events/menu_events.hpp"
#include "core/events/run_events.hpp"
#include "presentation/screens/popup_screen.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

ChallengeBarHost::ChallengeBarHost(Toolkit& toolkit, const LadderNeeds& needs, const ChallengeLadder& ladder,
                                   PaidSkip& skip)
    : toolkit(toolkit), needs(needs), ladder(ladder), skip(skip), scope(toolkit.engine),
      waitingForScreens(toolkit.engine) {
    scope.listen(eventTypeGenerateChallengeBar,
                 [this](const GenerateChallengeBar& request) { generateChallengeBar(request); });
    scope.listen(eventTypeRegenerateAndShowChallengeBar,
                 [this](const RegenerateChallengeBar& request) { regenerateAndShowChallengeBar(request); });
    // The bar is only silenced here, neither hidden nor removed.
    scope.listen(eventTypeStartGame, [this] {
        waitingForScreens.clear();
        if (challengeBar)
            challengeBar->stopTransitionsRemoveListeners();
    });
}

void ChallengeBarHost::generateChallengeBar(const GenerateChallengeBar& request) {
    // Refused before anything is touched: an ordinary request during a run leaves the present bar
    // and its wait as they are.
    if (needs.run.inGame && !request.revive)
        return;
    waitingForScreens.clear();
    // The old bar slides out by itself while the new one is already on the stage, so for a moment
    // there are two; the handle follows the new one.
    if (challengeBar)
        challengeBar->removeMe();

    ChallengeBar& bar = toolkit.engine.stage.add<ChallengeBar>(toolkit, needs.run, contentFor(request));
    challengeBar = bar;
    if (request.showIt)
        showChallengeBar(request.revive);
    callIfSet(request.callback, bar);
}

// A bar in front of a screen would cover its buttons.
void ChallengeBarHost::regenerateAndShowChallengeBar(const RegenerateChallengeBar& request) {
    const bool waits = !request.doNotShow && isAnyScreenOpen(toolkit.engine.stage);
    // Has to come before the listening below, because generateChallengeBar clears
    // waitingForScreens.
    toolkit.engine.events.dispatch(eventTypeGenerateChallengeBar, {.showIt = !request.doNotShow && !waits});
    if (!waits || !challengeBar)
        return;
    waitingForScreens.listen(eventTypeScreensClosed, [this] { showOnceTheScreensStayClosed(); });
}

// A screen may be taken away only to make room for another that opens at once, so the bar looks again a step later.
void ChallengeBarHost::showOnceTheScreensStayClosed() {
    waitingForScreens.after(0, [this] {
        // The listener is kept in this case, so the next closing leads to another look.
        if (isAnyScreenOpen(toolkit.engine.stage))
            return;
        waitingForScreens.clear();
        if (challengeBar)
            showChallengeBar(false);
    });
}

// A bar that stays out of sight leaves the news of a new challenge to a later one.
void ChallengeBarHost::showChallengeBar(bool revive) {
    // contentFor has read the flag by now: this bar keeps its heading for a new challenge, and the
    // next one gets the ordinary heading.
    needs.player.setValue(keys::newChallenge, false, doNotWriteToFile);
    toolkit.engine.events.dispatch(eventTypeShowChallengeWidget, {.revive = revive});
}

ChallengeBarContent ChallengeBarHost::contentFor(const GenerateChallengeBar& request) {
    const Player& player = needs.player;
    // The index counts from 0, so index 4 is shown as challenge 5. While the exploited flag is set
    // the gauge jumps instead of gliding, and the flag is cleared once the gauge has emptied.
    ChallengeBarContent content{.number =
                                    ladder.isFinished() ? properties::allChallengesCount : ladder.shownIndex() + 1,
                                .isNew = player.getValue(keys::newChallenge),
                                .ladderFinished = ladder.isFinished(),
                                .description = ladder.getCurrentChallengeText(),
                                .reading = GaugeReading::of(player.getValue(keys::currentChallengeProgressOpt)),
                                .gaugeMove = {.playSound = needs.services.IAP_CAN_BE_USED && !request.noSound,
                                              .instant = request.revive || needs.flags.exploited,
                                              .onEmptied = [&flags = needs.flags] { flags.exploited = false; }}};
    if (request.withPreviousChallenge)
        content.previousReading = GaugeReading::of(player.getValue(keys::previousChallengeProgress));
    // Leaving onSkip empty is what keeps the button off the bar, as for a revive.
    if (!request.revive && player.canSkipChallenge())
        content.onSkip = scope.guard([this] { skip.offer(); });
    return content;
}

} // namespace tombrelle
