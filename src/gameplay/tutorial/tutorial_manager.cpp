/*
 * Ties the stored completion mark to the run flag and the hand on the stage. `init` raises the
 * flag and shows a hand while the mark is unset, and `finish` sets the mark before it announces
 * the next load.
 */
#include "gameplay/tutorial/tutorial_manager.hpp"

#include "core/events/ad_events.hpp"
#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "gameplay/tutorial/tutorial_hand.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

void TutorialManager::init() {
    if (isCompleted())
        return;
    runFlags.tutorial = true;
    startHand();
}

void TutorialManager::startHand() {
    // Clears the hand of an earlier start, so that repeated calls of `init` don't leave two on the
    // stage.
    hand.remove();
    hand = toolkit.engine.stage.add<TutorialHand>(toolkit);
}

void TutorialManager::hideHand() {
    if (hand)
        hand->leave();
}

void TutorialManager::finish() {
    player.setValue(keys::tutorialCompleted, true);
    runFlags.tutorial = false;
    toolkit.engine.events.dispatch(eventTypeLoadMoxbury);
}

bool TutorialManager::isCompleted() const {
    return player.getValue(keys::tutorialCompleted);
}

} // namespace tombrelle
