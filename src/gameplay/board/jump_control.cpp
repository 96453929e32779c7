/*
 * Decides when the hero jumps and what a jump leads to. A tap or the booster's timer enters
 * jumpAction, which asks the ring field where the hero comes down and reports a landing or a fall
 * through events. When the hero has been repositioned, repositionHeroFinished picks the next jump:
 * the booster's, a remembered tap's or none. A booster run is thus a loop of timer, jump and
 * reposition, which stop breaks.
 */
#include "gameplay/board/jump_control.hpp"

#include "core/events/board_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "presentation/screenshot_capturer.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

JumpControl::JumpControl(const BoardContext& context, BoardState& state, BoardView& view)
    : context(context), events(context.toolkit.engine.events), runFlags(context.runFlags), state(state),
      field(view.field), scope(context.toolkit.engine) {
    scope.onTouch(view.background, [this](const Touch& touch) { return boardTapped(touch); });
    scope.listen(eventTypeEnableBoardTouch, [this] { touchEnabled = true; });
    scope.listen(eventTypeDisableBoardTouch, [this] { touchEnabled = false; });
    scope.listen(eventTypeRepositionHeroFinished,
                 [this](const RepositionHeroFinished& end) { repositionHeroFinished(end.powerupBoosterInitial); });
}

void JumpControl::stop() {
    // All three must go: a tap, a timer or a booster state left over would reach into the next
    // run.
    jumpAgain = false;
    nextBoosterJump.cancel();
    if (std::exchange(duringPowerupBooster, false))
        state.hero->stopBoosterAnim();
}

bool JumpControl::takesTouches() const {
    return touchEnabled && !runFlags.boosterPowerupRunning && !context.menuFlags.mainMenuShown &&
           !context.menuFlags.menuAnimationInProgress;
}

// The slide only begins with the next frame, and a second finger may come down before that.
bool JumpControl::isJumping() const {
    return state.hero->isJumping() || field.hero().hasUnreportedJump();
}

bool JumpControl::boardTapped(const Touch& touch) {
    if (!takesTouches())
        return false;
    if (touch.phase == TouchPhase::began)
        jumpAction(JumpKind::tapped);
    // Moves and releases are answered with true as well, though only the first contact jumps.
    return true;
}

void JumpControl::jumpAction(JumpKind kind) {
    if (isJumping()) {
        // A flag rather than a count, so several taps during one jump lead to a single further
        // jump.
        jumpAgain = true;
        return;
    }
    // MainBoard holds the rings still at the start; outside the tutorial, the first jump attempt
    // lets them shrink.
    if (!runFlags.tutorial)
        runFlags.disableRingShrinking = false;

    const std::optional<Landing> landing = field.placeHero();
    // Without a landing result nothing happens: no jump, no sound, no score.
    if (!landing)
        return;
    state.hero->jump();
    if (landing->landed)
        land(kind, landing->boosterEnded);
    else
        fallIntoGap();
    runFlags.powerupJustActivated = false;
}

void JumpControl::land(JumpKind kind, bool boosterEnded) {
    state.landingTimes.add(scope.now());
    events.dispatch(eventTypeScoreUp);
    events.dispatch(eventTypeSoundCharacterJump);
    if (boosterEnded)
        events.dispatch(reenableBoosters);

    // These sounds climb for as long as their streak lasts.
    const auto continueStreak = [this](bool goesOn, int& streak, const Event<SoundVariant>& sound) {
        // The first jump of a streak plays variant 1, the next variant 2. A jump that doesn't
        // continue it sets the count back to 0 without a sound.
        streak = goesOn ? streak + 1 : 0;
        if (goesOn)
            events.dispatch(sound, {.variant = streak});
    };
    continueStreak(kind == JumpKind::boosted, jumpsDuringPowerup, eventTypeSoundBoosterJump);
    continueStreak(runFlags.scoreMultiplicate, jumpsDuringScoreMultiplicate, eventTypeSoundScoreMultiplierJump);

    field.updateRingRotationParams();
}

void JumpControl::fallIntoGap() {
    // Comes before the game over event, as MainBoard answers that by stopping the capture.
    context.screenshotCapturer.immediateScreenshot();
    events.dispatch(eventTypeStopSlowmotionAnim);
    events.dispatch(eventTypeSoundGameOver);
    events.dispatch(eventTypeGameOver, {.gapLanded = true});
}

void JumpControl::repositionHeroFinished(bool powerupBoosterInitial) {
    // A reposition may still finish after the run has ended, and must not start another jump.
    if (runFlags.gameOver)
        return;
    context.screenshotCapturer.immediateScreenshot();

    if (!runFlags.boosterPowerupRunning) {
        // The exchange makes the animation stop once, at the first reposition after the booster
        // has run out.
        if (std::exchange(duringPowerupBooster, false))
            state.hero->stopBoosterAnim();
    } else if (powerupBoosterInitial) {
        // From here on the jumps come from the timer; the field's report of the initial reposition
        // is what starts them.
        duringPowerupBooster = true;
        state.hero->startBoosterAnim();
    }

    // The tap is used up in every case. If the booster takes over, the tap is dropped rather than
    // played after it.
    const bool tapped = std::exchange(jumpAgain, false);
    if (duringPowerupBooster)
        nextBoosterJump =
            scope.after(properties::boosterPowerupHeroJumpDelay, [this] { jumpAction(JumpKind::boosted); });
    else if (tapped && !runFlags.boosterPowerupRunning)
        jumpAction(JumpKind::tapped);
}

} // namespace tombrelle
