/*
 * Wires the handler's ladder into the skip, popups and bar, and routes completion notices to the
 * popups.
 */
#include "progression/challenges/challenges.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {

Challenges::Challenges(Toolkit& toolkit, const LadderNeeds& needs, const MenuFlags& menu, Dialogs& dialogs)
    : engine(toolkit.engine), handler(needs), skip(needs, dialogs), popups(toolkit, needs, menu, handler.ladder),
      barHost(toolkit, needs, handler.ladder, skip) {
    // The callback captures `this`, so the object must stay at its address while notices can
    // arrive.
    handler.onCompleted = [this](const CompletionNotice& notice) { popups.showChallengeCompletedIngameInfo(notice); };
}

void Challenges::loadChallengeData() {
    handler.ladder.loadChallengeData(engine.resourceFolder, engine.random);
}

} // namespace tombrelle
