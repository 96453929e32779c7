/*
 * Turns the rings on the booster's way into place one step apart and holds them there. start notes
 * the last ring's number in boosterPowerupRunning and aligns the rings that exist, and takeNewRing
 * does the same for those that appear later. endsWithThisLanding releases the rings at the last
 * landing, but boosterActivated lasts until reenableBoosters or finishAllPowerups arrives.
 */
#include "gameplay/powerups/booster_path.hpp"

#include "core/events/board_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "gameplay/powerups/booster_alignment.hpp"
#include "gameplay/rings/ring.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

using namespace properties;

BoosterPath::BoosterPath(const FieldContext& context, const FieldState& field)
    : field(field), runFlags(context.runFlags), events(context.toolkit.engine.events), running(context.toolkit.engine) {
}

void BoosterPath::start(int jumps, Callback onEnded) {
    runFlags.boosterPowerupRunning = field.heroRing + jumps;

    Ring& heroRing = *field.rings.find(field.heroRing);
    heroRing.spin.hold();
    // Read once and used for all later turns, hence the hold before it. align subtracts each
    // ring's own rotation: with 100 here and a ring at 30, the angle handed on is 70.
    heroFieldAngle = heroRing.rotation - field.heroAngle;
    // With 3 jumps from ring 5, rings 6, 7 and 8 turn after 2, 3 and 4 step delays. Rings not yet
    // laid are passed over.
    for (int jump = 1; jump <= jumps; ++jump)
        if (Ring* ring = field.rings.find(field.heroRing + jump))
            alignAtStep(*ring, jump + 1);

    running.after(boosterPowerupFirstStepTimer,
                  [this] { events.dispatch(eventTypeRepositionHeroFinished, {.powerupBoosterInitial = true}); });
    running.listen(reenableBoosters, [this, onEnded] {
        for (Ring* ring : field.rings)
            ring->spin.speedUpAfterBooster();
        end(onEnded);
    });
    // The listener above has already copied onEnded, so it can be moved here.
    running.listen(finishAllPowerups, [this, onEnded = std::move(onEnded)] {
        releaseRings();
        end(onEnded);
    });
}

void BoosterPath::takeNewRing(Ring& ring) {
    // With no booster running the limit is 0, so rings numbered from 1 up are left alone.
    if (ring.ringNumber > runFlags.boosterPowerupRunning.value_or(0))
        return;
    // What is left until one step after the last noted start: a start at 1000, a step of 300 and
    // the time 1100 give 200. A negative result means that moment has passed.
    const double wait = lastPowerupRotationStart + boosterPowerupStepDelay - running.now();
    if (wait < 0)
        alignAtStep(ring, 1);
    else
        align(ring, wait);
}

bool BoosterPath::endsWithThisLanding() {
    // An empty optional differs from every ring number, so this also answers false when no booster
    // runs.
    if (runFlags.boosterPowerupRunning != field.heroRing)
        return false;
    releaseRings();
    return true;
}

void BoosterPath::alignAtStep(Ring& ring, int step) {
    const double delay = step * boosterPowerupStepDelay;
    lastPowerupRotationStart = running.now() + delay;
    align(ring, delay);
}

void BoosterPath::align(Ring& ring, double delay) const {
    ring.spin.holdAfterTurn(turnToAlign(ring.layout, ring.spin.character.direction, heroFieldAngle - ring.rotation),
                            delay);
}

void BoosterPath::releaseRings() {
    runFlags.boosterPowerupRunning.reset();
    for (Ring* ring : field.rings)
        ring->spin.release();
}

void BoosterPath::end(const Callback& onEnded) {
    running.clear();
    runFlags.boosterActivated = false;
    onEnded();
    events.dispatch(eventTypeSoundBoosterFadeOut);
}

} // namespace tombrelle
