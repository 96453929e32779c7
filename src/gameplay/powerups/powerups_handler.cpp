/*
 * Sets the run flags for a power-up, sends its sound and animation events and schedules its end.
 * The timed kinds go through endAfter, which ties each to its own end step and then calls back.
 * The booster gets only its flags and sound, and its callback goes unused.
 */
#include "gameplay/powerups/powerups_handler.hpp"

#include "core/events/board_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"

namespace tombrelle {

void PowerupsHandler::activatePowerup(PowerupId id, double value, Callback callback) {
    runFlags.activePowerup = id;
    switch (id) {
    case PowerupId::booster:
        runFlags.boosterActivated = true;
        events.dispatch(eventTypeSoundBoosterPickup);
        break;
    case PowerupId::slowMotion:
        startSlowMotion(value);
        // This has to follow startSlowMotion, which puts the move-out sound into the same scope;
        // the end clears both together.
        endAfter(value, &PowerupsHandler::endSlowMotion, std::move(callback));
        break;
    case PowerupId::starFest:
        events.dispatch(eventTypeSoundStarfestPickup);
        runFlags.starsEeverywhereee = true;
        endAfter(value, &PowerupsHandler::endStarFest, std::move(callback));
        break;
    case PowerupId::scoreMultiplier:
        events.dispatch(eventTypeSoundScoreMultiplierPickup);
        runFlags.scoreMultiplicate = true;
        events.dispatch(replaceHueAnimationSpeed, {.enable = true});
        endAfter(value, &PowerupsHandler::endScoreMultiplier, std::move(callback));
        break;
    case PowerupId::powerupSpawnChance: panic("the spawn chance is no pickup");
    }
}

void PowerupsHandler::startSlowMotion(double duration) {
    runFlags.slowMotion = true;
    events.dispatch(eventTypeSoundSlowmotionPickup);
    events.dispatch(eventTypePauseGameplayMusic);
    events.dispatch(eventTypeStartSlowmotionAnim);
    // The move-out sound leads the end by a fixed time: were that 1000, a duration of 5000 would
    // play it at 4000. A duration shorter than the lead plays it after a delay of 0. An early end
    // clears the scope, and a sound still waiting is dropped.
    running.after(std::max(duration - properties::turnOffLastSlowmotionStepTime, 0.0),
                  [this] { events.dispatch(eventTypeSountSlowmotionMoveout); });
}

void PowerupsHandler::endSlowMotion() {
    events.dispatch(eventTypeSoundSlowmotionFadeOut);
    // finishAllPowerups leads here too, possibly with the run already over, and then the music is
    // not resumed.
    if (!runFlags.gameOver)
        events.dispatch(eventTypeResumeGameplayMusic);
    events.dispatch(eventTypeStopSlowmotionAnim);
    runFlags.slowMotion = false;
    // The flag is down before this event, so its listeners find slow motion over.
    events.dispatch(eventTypeSlowmotionFinished);
}

void PowerupsHandler::endStarFest() {
    events.dispatch(eventTypePowerupsExtraLoopStop);
    runFlags.starsEeverywhereee = false;
}

void PowerupsHandler::endScoreMultiplier() {
    events.dispatch(eventTypePowerupsExtraLoopStop);
    events.dispatch(replaceHueAnimationSpeed, {.enable = false});
    runFlags.scoreMultiplicate = false;
}

void PowerupsHandler::endAfter(double duration, EndStep endStep, Callback callback) {
    const auto end = [this, endStep, callback = std::move(callback)] {
        running.clear();
        runFlags.activePowerup.reset();
        (this->*endStep)();
        callback();
    };
    running.after(duration, end);
    // The timer and the event share one end. It empties the scope as its first act, so whichever
    // comes second finds nothing left to run.
    running.listen(finishAllPowerups, end);
}

} // namespace tombrelle
