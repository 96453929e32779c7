/*
 * Turns a ring in long sweeps, each starting the next when it completes, so changes of score reach
 * the speed at the latest with a new sweep. Changes of menu, booster or slow motion state fade the
 * playback speed instead of jumping. Sweeps and direct turns both act on the ring's rotation, so
 * each new movement stops the previous one first.
 */
#include "gameplay/rings/ring_spin.hpp"

#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "presentation/toolkit.hpp"

#include <cmath>

namespace tombrelle {

using namespace properties;

RingSpin::RingSpin(const FieldContext& context, const FieldState& field, DisplayObject& ring, Scope& scope,
                   SpinCharacter character)
    : character(character), context(context), field(field), ring(ring), scope(scope),
      tweener(context.toolkit.WNtween, ring) {}

void RingSpin::startRingRotation() {
    if (held)
        return;
    // The flag is switched on here but not off, so `updateRingRotation` still notices when the
    // menu ends and can fade.
    inMenuRotationMode = inMenuRotationMode || field.mainMenuShown;
    sweep(rotationTime(presentMode()));
}

void RingSpin::updateRingRotation() {
    if (held)
        return;
    const bool inMenu = field.mainMenuShown;
    const bool slowMotion = context.runFlags.slowMotion;
    // One change is handled per call, with the menu first. A slow motion change that coincides
    // stays recorded as a difference for a later call.
    if (inMenu != inMenuRotationMode) {
        inMenuRotationMode = inMenu;
        if (inMenu)
            slowDown(platformsInMenuSlowDownFadeValue, platformsInMenuSlowDownFadeTime,
                     platformsInMenuSlowDownFadeDelay);
        else
            speedUp(1, platformsInMenuSlowDownFadeValue, platformsInMenuSlowDownFadeTime);
    } else if (!inMenu && std::exchange(inPowerupBoosterMode, false)) {
        // The exchange makes this start from near standstill happen once per booster.
        speedUp(0.1, platformsAfterBoosterSpeedUpFadeValue, platformsAfterBoosterSlowDownFadeTime);
    } else if (slowMotion != slowmotionRotationMode) {
        slowmotionRotationMode = slowMotion;
        if (slowMotion)
            slowDown(slowmotionRotationReduction, platformsSlowmotionFadeTime, platformsSlowmotionFadeDelay);
        else
            speedUp(1, slowmotionRotationReduction, platformsSlowmotionFadeTime);
    } else {
        startRingRotation();
    }
}

void RingSpin::hold() {
    stopRingRotation();
    // From here on, `startRingRotation` and `updateRingRotation` return at once, so no later
    // update starts a sweep.
    held = true;
}

void RingSpin::holdAfterTurn(double turn, double delay) {
    // Must come before the transition is added, since holding clears `scope` and would drop the
    // turn.
    hold();
    scope.transition(ring, {.rotation = turn, .relative = true, .time = boosterPowerupStepTimer, .delay = delay});
}

void RingSpin::startFinalSpin() {
    stopRingRotation();
    // Runs as a transition and does not check `held`, so a held ring can still make its final
    // spin.
    scope.transition(ring, {.rotation = ringSweep * character.direction,
                            .relative = true,
                            .time = std::round(rotationTime(TurnMode::normal) / finalShrinkTimeMultiplier)});
}

void RingSpin::stopRingRotation() {
    tweener.finishTween(TweenEnd::cancelled);
    // Speed fades live in this scope too; one left over would go on changing the speed of the next
    // sweep.
    scope.clear();
}

double RingSpin::rotationTime(TurnMode mode) const {
    return getRotationTime(field.currentScore, character.speedOffset, mode);
}

TurnMode RingSpin::presentMode() const {
    if (field.mainMenuShown)
        return TurnMode::menu;
    return context.runFlags.slowMotion ? TurnMode::slowMotion : TurnMode::normal;
}

void RingSpin::sweep(double time) {
    stopRingRotation();
    if (debugDisableRingRotation)
        return;
    tweener.play(sweepTable(time), {.onComplete = [this] { startRingRotation(); }});
}

// Frames are reused when the time is unchanged. Otherwise the other table is rebuilt, which leaves
// the one played last untouched. Going from 90000 to 80000 and back rebuilds at each change, as
// just the last table is compared.
const FrameTween& RingSpin::sweepTable(double time) {
    if (const SweepTable& last = sweepTables[lastSweepTable]; last.frames && last.time == time)
        return *last.frames;
    lastSweepTable = 1 - lastSweepTable;
    SweepTable& table = sweepTables[lastSweepTable];
    const TweenSegment segment{.rotation = ringSweep * character.direction, .time = time};
    if (table.frames)
        table.frames->rebuild(segment);
    else
        table.frames = context.toolkit.WNtween.newTween(segment);
    table.time = time;
    return *table.frames;
}

// The sweep is made for the slow mode, and is played too fast at first.
void RingSpin::slowDown(double factor, double fadeTime, double fadeDelay) {
    sweep(rotationTime(presentMode()));
    // With a factor of 4, a sweep made four times as long starts at speed 4, which matches the old
    // pace, and eases down to 1.
    tweener.tweenSpeed = factor;
    scope.transition(tweener.tweenSpeed, 1, {.time = fadeTime, .delay = fadeDelay});
}

// The sweep is made too slow by `factor`, and is played ever faster until that evens out.
void RingSpin::speedUp(double fromSpeed, double factor, double fadeTime) {
    // With a factor of 4, the long sweep at speed 1 matches the slow pace, and at speed 4 it
    // matches the normal one. A plain sweep can then take over without a visible jump.
    sweep(rotationTime(presentMode()) * factor);
    tweener.tweenSpeed = fromSpeed;
    scope.transition(tweener.tweenSpeed, factor, {.time = fadeTime, .onComplete = [this] { startRingRotation(); }});
}

} // namespace tombrelle
