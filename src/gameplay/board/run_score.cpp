/*
 * Adds the points of a landing to the shared board state when the score-up event arrives, then
 * passes the new score on to the view, the tutorial and other listeners.
 */
#include "gameplay/board/run_score.hpp"

#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/state/flags.hpp"
#include "gameplay/board/run_rules.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr int tutorialScore = 5;

} // namespace

RunScore::RunScore(const FieldContext& context, BoardState& state, BoardView& view, TutorialManager& tutorial)
    : events(context.toolkit.engine.events), runFlags(context.runFlags), state(state), view(view), tutorial(tutorial),
      scope(context.toolkit.engine) {
    scope.listen(eventTypeScoreUp, [this] { countLanding(); });
}

void RunScore::reset() {
    // The count of jumps since the start or revive is left as it is.
    state.currentScore = 0;
    view.showScore(0);
}

void RunScore::countLanding() {
    const int points = runFlags.scoreMultiplicate ? 2 : 1;
    // The old score is kept for the music check, since a double landing can step over a limit, as
    // from 29 to 31.
    const int before = std::exchange(state.currentScore, state.currentScore + points);
    ++state.jumpsAfterStartOrRevive;

    if (runFlags.scoreMultiplicate)
        view.scoreMultiplicateEffect(state.currentScore);
    if (changesMusicStage(before, state.currentScore))
        events.dispatch(eventTypeChangeMusicStage);
    // Not a test for equality, because double points go from 4 straight to 6.
    if (state.currentScore >= tutorialScore && !tutorial.isCompleted()) {
        tutorial.finish();
        tutorial.hideHand();
    }
    events.dispatch(eventTypeScoreEarned, {.value = points});
    view.showScore(state.currentScore);
}

} // namespace tombrelle
