/*
 * Brings the profile up to date around a move-in, marking its changes doNotWriteToFile.
 * dropStaleChallengeSnapshot() has to run before the challenge bar is built and
 * takeChallengeSnapshot() after it, because the bar animates from the old values.
 */
#include "menu/menu_bookkeeping.hpp"

#include "core/events/analytics_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/ladder.hpp"
#include "core/state/flags.hpp"
#include "engine/loop/dispatcher.hpp"

namespace tombrelle {

void selectChosenCharacter(Player& player, CharacterSelection& selection) {
    selection.selectedCharacterData = &player.chosenCharacter();
    player.setValue(keys::chosenCharacter, selection.selectedCharacterData->id, doNotWriteToFile);
}

void dropStaleChallengeSnapshot(Player& player) {
    if (player.getValue(keys::previousChallengeIndex) != player.getValue(keys::lastCompletedChallengeIndex))
        player.removeValue(keys::previousChallengeProgress, doNotWriteToFile);
}

void takeChallengeSnapshot(Player& player) {
    const auto& progress = player.getValue(keys::currentChallengeProgressOpt);
    if (!progress)
        return;
    // Progress and index are stored as a pair, since the index is what later tells whether the
    // progress belongs to the current challenge.
    player.setValue(keys::previousChallengeProgress, progress, doNotWriteToFile);
    player.setValue(keys::previousChallengeIndex, player.getValue(keys::lastCompletedChallengeIndex), doNotWriteToFile);
}

// The check of powerupsEnabled keeps powerupsJustEnabled from being raised again after
// openPowerups() has cleared it.
void enablePowerupsWhenDue(Player& player) {
    if (player.getValue(keys::lastCompletedChallengeIndex) != properties::challengeNumberWhichUnlocksPowerups ||
        player.getValue(keys::powerupsEnabled))
        return;
    player.setValue(keys::powerupsEnabled, true, doNotWriteToFile);
    player.setValue(keys::powerupsJustEnabled, true, doNotWriteToFile);
}

void reportProgress(Player& player, Dispatcher& events) {
    // Integer division rounds down to a tenth: 47 / 10 * 10 gives 40, while anything under 10
    // gives 0 and is not reported.
    const int progress = static_cast<int>(player.getStatsTotalCompleted()) / 10 * 10;
    if (progress <= 0 || player.getValue(keys::totalProgress).contains(progress))
        return;
    player.editValue(keys::totalProgress, doNotWriteToFile).insert(progress);
    events.dispatch(eventTypeGAProgress, {.progress = progress});
}

} // namespace tombrelle
