#include "progression/challenges/views/challenge_bar_host.hpp"

#include "core/events/run_events.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

ChallengeBarHost::ChallengeBarHost(Toolkit& toolkit, const LadderNeeds& needs, const ChallengeLadder& ladder,
                                   PaidSkip& skip)
    : toolkit(toolkit), needs(needs), ladder(ladder), skip(skip), scope(toolkit.engine) {
    scope.listen(eventTypeGenerateChallengeBar,
                 [this](const GenerateChallengeBar& request) { generateChallengeBar(request); });
    scope.listen(eventTypeRegenerateAndShowChallengeBar, [&toolkit](const RegenerateChallengeBar& request) {
        toolkit.engine.events.dispatch(eventTypeGenerateChallengeBar, {.showIt = !request.doNotShow});
    });
    scope.listen(eventTypeStartGame, [this] {
        if (challengeBar)
            challengeBar->stopTransitionsRemoveListeners();
    });
}

void ChallengeBarHost::generateChallengeBar(const GenerateChallengeBar& request) {
    if (needs.run.inGame && !request.revive)
        return;
    if (challengeBar)
        challengeBar->removeMe();

    ChallengeBar& bar = toolkit.engine.stage.add<ChallengeBar>(toolkit, needs.run, contentFor(request));
    challengeBar = bar;

    // A bar that stays out of sight leaves the news of a new challenge to a later one.
    if (request.showIt) {
        needs.player.setValue(keys::newChallenge, false, doNotWriteToFile);
        toolkit.engine.events.dispatch(eventTypeShowChallengeWidget, {.revive = request.revive});
    }
    callIfSet(request.callback, bar);
}

ChallengeBarContent ChallengeBarHost::contentFor(const GenerateChallengeBar& request) {
    const Player& player = needs.player;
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
    if (!request.revive && player.canSkipChallenge())
        content.onSkip = scope.guard([this] { skip.offer(); });
    return content;
}

} // namespace tombrelle
