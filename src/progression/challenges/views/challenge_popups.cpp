/*
 * Shows a completed challenge first as a strip, and later as a card when
 * showChallengeCompletedPopup is heard. The two are linked by flags.challengeCompletedPopupShown,
 * which a completion raises unless it came between runs, and which the request for the card takes
 * down. A strip that leaves runs a callback that can bring back the challenge bar.
 */
#include "progression/challenges/views/challenge_popups.hpp"

#include "core/events/challenge_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/properties/ladder.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

namespace tombrelle {

ChallengePopups::ChallengePopups(Toolkit& toolkit, const LadderNeeds& needs, const MenuFlags& menu,
                                 const ChallengeLadder& ladder)
    : toolkit(toolkit), events(toolkit.engine.events), flags(needs.flags), run(needs.run), menu(menu), ladder(ladder),
      scope(toolkit.engine) {
    scope.listen(showChallengeCompletedPopup,
                 [this](const ShowCompletedPopup& request) { showCard(request.callback); });
}

void ChallengePopups::showChallengeCompletedIngameInfo(const CompletionNotice& notice) {
    events.dispatch(eventTypeSoundComplete3);
    if (!notice.betweenRuns)
        flags.challengeCompletedPopupShown = true;

    // The old strip goes before the flag is raised, since a strip's callback clears that same
    // flag. In the other order the flag could end up false with the new strip on view.
    strip.remove();
    flags.challengeCompletedWidgetInGame = true;
    strip = toolkit.engine.stage.add<ChallengeStrip>(toolkit, [this, notice] {
        flags.challengeCompletedWidgetInGame = false;
        bringBackBar(notice);
    });
}

// While the strip was up, the player may have left a shop for the menu, or the menu for a screen.
void ChallengePopups::bringBackBar(const CompletionNotice& notice) {
    // The state is read when the strip has gone, not when it came. During a run, or with
    // `regenerate`, the bar is rebuilt unless the notice came from the characters screen.
    if (!notice.regenerate && !run.inGame)
        events.dispatch(eventTypeShowChallengeWidget);
    else if (!notice.fromCharactersScreen)
        events.dispatch(eventTypeRegenerateAndShowChallengeBar,
                        {.doNotShow = run.inGame ? notice.doNotShow : menu.notInMenu});
}

void ChallengePopups::showCard(const Callback& callback) {
    if (strip)
        strip->dismiss();
    // Reading the flag also clears it, so one completion gives one card. A further request only
    // runs its callback.
    if (!std::exchange(flags.challengeCompletedPopupShown, false)) {
        callIfSet(callback);
        return;
    }
    const CardPage completed{
        .icon = "icon-challenge-completed.png",
        .heading = texts::challengesCompleteWidgetTopLabel,
        .number = std::to_string(ladder.shownIndex()),
        .description = std::exchange(flags.justAutoskippedChallenge, {}).value_or(ladder.getCurrentChallengeText())};
    toolkit.engine.stage.add<ChallengeCard>(
        toolkit, completed, [this] { return moveOnToNextChallenge(); }, callback);
}

CardPage ChallengePopups::moveOnToNextChallenge() {
    // Sent before the ladder is read, so that the new page shows what the listeners made of it.
    events.dispatch(eventTypeCheckChallenge);
    events.dispatch(eventTypeSoundComplete1);
    if (ladder.isFinished())
        return {.icon = "icon-challenge-completed.png",
                .heading = texts::challengeWidgetChallengeLabel,
                .number = fmt::format("{0}/{0}", properties::allChallengesCount),
                .description = ladder.getCurrentChallengeText()};
    return {.icon = "icon-challenge-new.png",
            .heading = texts::newChallengeWidgetChallengeLabel,
            .number = std::to_string(ladder.shownIndex() + 1),
            .description = ladder.getCurrentChallengeText()};
}

} // namespace tombrelle
