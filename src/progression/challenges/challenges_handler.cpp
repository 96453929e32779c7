/*
 * Turns game events into deeds for the current challenge and carries out what follows from a
 * completion. An event passes through `updateCurrentChallengeProgress` or `countRunOver` to a
 * counter made on the spot over the saved record, and `settle` acts on the outcome. Completions
 * and skips meet in `currentChallengeCompleted`, which moves the ladder on and triggers rewards,
 * unlocks and automatic skips. The finished record stays in the profile until `checkChallenge`
 * replaces it, so several steps depend on running before that.
 */
#include "progression/challenges/challenges_handler.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/run_events.hpp"
#include "progression/challenges/milestones.hpp"

namespace tombrelle {
namespace {

CompletionNotice noticeFor(const ChallengeProgress& record, bool fromCharactersScreen) {
    using enum ChallengeObjective;
    if (record.objective == buyCharacter)
        return {.betweenRuns = true,
                .regenerate = true,
                .doNotShow = fromCharactersScreen,
                .fromCharactersScreen = fromCharactersScreen};

    const bool inShop = record.objective == unlockPowerUp;
    // These objectives, and dynamic challenges, ask for the bar to be regenerated and for the
    // completion not to be shown.
    const bool hiddenBar = inShop || record.objective == revive || record.objective == boost || record.dynamic;
    return {.betweenRuns = inShop, .regenerate = hiddenBar, .doNotShow = hiddenBar};
}

} // namespace

ChallengesHandler::ChallengesHandler(const LadderNeeds& needs)
    : ladder(needs), scope(needs.loop), events(needs.loop.events), player(needs.player), flags(needs.flags),
      run(needs.run) {
    // The listeners capture `this`, so the handler must not move while they are registered.
    listenToDeeds();
    scope.listen(eventTypeRunOver, [this] { countRunOver(); });
    scope.listen(eventTypeCheckChallenge, [this] { checkChallenge(); });
    scope.listen(eventTypeChallengeSkipped, [this] { skipCurrentChallenge(); });
    scope.listen(addMissingStars, [this] { topUpStars(player, events); });
    scope.listen(checkDynamicChallenge, [this] { player.resetSession(); });
}

// Stars, points and powerup uses carry their own amounts; the other deeds count as 1. The end of a
// run is no deed here, as the counter adds that one itself.
void ChallengesHandler::listenToDeeds() {
    using enum ChallengeObjective;
    scope.listen(eventTypeStarsEarned, [this](const StarsEarned& stars) {
        updateCurrentChallengeProgress({.objective = currency, .value = stars.value});
    });
    scope.listen(eventTypeScoreEarned, [this](const ScoreEarned& points) {
        updateCurrentChallengeProgress({.objective = score, .value = points.value});
    });
    scope.listen(eventTypeBoosterUsed, [this](const BoosterUsed& use) {
        updateCurrentChallengeProgress({.objective = boost, .powerup = use.powerup});
    });
    scope.listen(eventTypeUsePowerUp, [this](const UsePowerUp& use) {
        updateCurrentChallengeProgress({.objective = usePowerUp, .value = use.value, .powerup = use.powerup});
    });
    scope.listen(eventTypeCharacterBought, [this](const CharacterBought& purchase) {
        updateCurrentChallengeProgress({.objective = buyCharacter}, purchase.fromCharactersScreen);
    });
    scope.listen(eventTypeReviveUsed, [this] { updateCurrentChallengeProgress({.objective = revive}); });
    scope.listen(eventTypeUnlockPowerUp, [this] { updateCurrentChallengeProgress({.objective = unlockPowerUp}); });
}

// Absent unless a challenge is under way.
std::optional<ChallengeCounter> ChallengesHandler::counter() {
    const auto& saved = player.getValue(keys::currentChallengeProgressOpt);
    if (!saved || !saved->objective || saved->success)
        return std::nullopt;
    // The counter refers to the values inside the profile, so it must not be used once the record
    // has been removed.
    return ChallengeCounter(*player.editValue(keys::currentChallengeProgressOpt, doNotWriteToFile),
                            player.editValue(keys::currentChallengeRuns, doNotWriteToFile));
}

void ChallengesHandler::updateCurrentChallengeProgress(ChallengeDeed deed, bool fromCharactersScreen) {
    // A powerup activated just now was not yet running when the deed was done, so the deed names
    // none.
    if (!run.powerupJustActivated)
        deed.runningPowerup = run.activePowerup;
    if (auto current = counter()) {
        const CompletionNotice notice =
            noticeFor(*player.getValue(keys::currentChallengeProgressOpt), fromCharactersScreen);
        settle(current->count(deed), notice);
    }
}

void ChallengesHandler::countRunOver() {
    auto current = counter();
    if (!current)
        return;
    const RunOverResult result = current->countRunOver();
    // The near miss is stored before `settle`, while the index still belongs to the challenge that
    // was missed.
    if (result.nearMiss && !flags.justAutoskippedChallenge) {
        player.setValue(keys::previousChallengeProgress, result.nearMiss, doNotWriteToFile);
        player.setValue(keys::previousChallengeIndex, ladder.index(), doNotWriteToFile);
    }
    // Whatever its objective, a challenge that waited for the run over leaves the bar to the menu.
    settle(result.outcome, CompletionNotice{});
}

void ChallengesHandler::settle(ChallengeOutcome outcome, const CompletionNotice& notice) {
    const auto& saved = player.getValue(keys::currentChallengeProgressOpt);
    if (outcome == ChallengeOutcome::none || !saved)
        return;
    if (outcome == ChallengeOutcome::goodRun) {
        // A good run of a dynamic challenge starts the next one from a reset session.
        if (saved->dynamic)
            player.resetSession();
        return;
    }

    // Copied because completing may skip the next challenge automatically and put another record
    // in the place of `saved`.
    const auto objective = saved->objective;
    // This comes before the completion, which may set the flag again through an automatic skip.
    flags.justAutoskippedChallenge.reset(); // the card tells of the latest completion
    currentChallengeCompleted(notice);

    if (objective == ChallengeObjective::buyCharacter) {
        // The bought character completes the challenge between runs, so the next one is set up at
        // once instead of waiting for a later check.
        events.dispatch(eventTypeCheckChallenge);
        events.dispatch(eventTypeHideChallengeWidget, {.force = true});
    } else if (objective == ChallengeObjective::unlockPowerUp) {
        flags.regenerateChallengesBar = true; // the shop asks for the next challenge when it closes
        player.flush();
    }
}

void ChallengesHandler::currentChallengeCompleted(const std::optional<CompletionNotice>& notice) {
    // A challenge completed by counting is already closed, and `counter` returns nothing for it.
    // Only skips still have an open record to complete.
    if (auto current = counter())
        current->complete();
    player.setValue(keys::newChallenge, true, doNotWriteToFile);
    flags.challengeCompleted = true;
    ladder.stepUp();

    // The notice goes out before `makeAction`, since an automatic skip there replaces the record
    // and the description of the challenge just completed.
    if (notice)
        callIfSet(onCompleted, *notice);
    player.setValue(keys::lastRunChallengeCompleted, true, doNotWriteToFile);
    // `makeAction` reads the index, so it has to be stored first.
    ladder.saveLastCompletedChallengeIdx();
    makeAction();
    player.updateChallengesLeaderboard();
}

void ChallengesHandler::makeAction() {
    const int index = ladder.index();
    if (index == 1) {
        player.setValue(keys::tutorialCompleted, true);
        run.tutorial = false;
        events.dispatch(eventTypeLoadMoxbury);
    }
    if (index == properties::challengeNumberWhichUnlocksPowerups)
        unlockBooster();
    // After four completions this asks about the fifth challenge, the one to come. A skip
    // completes it through `currentChallengeCompleted`, so a row of sold-out challenges is worked
    // off by recursion.
    if (isSoldOut(player, index + 1))
        skipAutomatically();
    // The local index still means the challenge completed at this level, even if skips have moved
    // the ladder further.
    if (isShoppingChallenge(index)) {
        flags.showChallengeReward = true;
        events.dispatch(eventTypeChooseButtonToHide, {.showRewardButtonIfInMenu = true});
    }
}

void ChallengesHandler::unlockBooster() {
    // A level already reached must not be set back to 1.
    if (player.powerupLevel(PowerupId::booster) > 0)
        return;
    player.editValue(keys::powerupsUnlockedData)[PowerupId::booster] = 1;
    events.dispatch(eventTypeGAPowerupUnlocked, {.level = 1, .powerup = "Booster"});
}

void ChallengesHandler::skipAutomatically() {
    player.setIncrValue(keys::autoSkippedChallenges, 1);
    // The text is still that of the challenge just completed; it must be taken before
    // `checkChallenge` sets up the one to be skipped.
    flags.justAutoskippedChallenge = ladder.getCurrentChallengeText();
    player.removeValue(keys::previousChallengeProgress);
    checkChallenge();
    // Without a notice `onCompleted` is not called. The record is now marked as a success, so the
    // `setChallenge` below builds a new one rather than resuming it.
    currentChallengeCompleted(std::nullopt);
    ladder.setChallenge();
}

void ChallengesHandler::skipCurrentChallenge() {
    // With no open challenge nothing is counted as skipped.
    if (!counter())
        return;
    player.setIncrValue(keys::challengesSkipped, 1);
    currentChallengeCompleted(CompletionNotice{.betweenRuns = true, .regenerate = true});
    events.dispatch(eventTypeHideChallengeWidget, {.skipChallengeMode = true});
    checkChallenge();

    // No card follows a skip, and a shopping challenge has had its reward called for already.
    flags.challengeCompletedPopupShown = false;
    // Cleared only now, because completing the skipped challenge may have set it through an
    // automatic skip.
    flags.justAutoskippedChallenge.reset();
    if (!isShoppingChallenge(ladder.index()))
        player.setValue(keys::lastRunChallengeSkipped, true);
}

void ChallengesHandler::checkChallenge() {
    const auto& saved = player.getValue(keys::currentChallengeProgressOpt);
    const bool isDone = saved && saved->success;
    // One of three signs is enough: a finished record, a challenge completed in the last run, or a
    // request to regenerate the bar.
    if (!isDone && !player.getValue(keys::lastRunChallengeCompleted) && !flags.regenerateChallengesBar)
        return;
    // Removing the record makes `setChallenge` build a fresh one, as it would resume a record that
    // is still open.
    player.removeValue(keys::currentChallengeProgressOpt, doNotWriteToFile);
    ladder.setChallenge();
}

} // namespace tombrelle
