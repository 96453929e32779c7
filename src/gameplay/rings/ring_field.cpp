/*
 * Runs the ring field frame by frame and keeps enough rings around the hero. Each frame sinks the
 * rings, hands an inner ring that has arrived to the core, and then lets the hero's placement
 * report. Jumps can also add or remove rings, and both routes share `removeInnerRing`. The helpers
 * work on one `FieldState`, so a change of score or menu state must be stored before they are
 * asked to update.
 */
#include "gameplay/rings/ring_field.hpp"

#include "core/events/board_events.hpp"
#include "core/events/run_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "gameplay/board/run_rules.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

using namespace properties;

// Without this, a run could begin with too few rings outside the hero.
static_assert(heroStartRing + minimumRingsOutsideHeroAmount <= defaultRingsAmount);

RingField::RingField(const FieldContext& fieldContext)
    : Actor(fieldContext.toolkit.engine), context(fieldContext), colors(context, field),
      builder(context, field, colors, *this), motion(context, field), powerups(context, field),
      placement(context, field, colors, powerups), framing(context.toolkit.engine, field) {
    for (int count = 0; count < defaultRingsAmount; ++count)
        generateRing();
    // The pace is worked out from the inner ring's radius, so the rings must exist first.
    motion.startShrinking();

    scope.listen(enterFrame, [this] { step(); });
    // A score event without a value counts as 1.
    scope.listen(eventTypeScoreUp, [this](const ScoreUp& up) { field.currentScore += up.score.value_or(1); });
    scope.listen(eventTypeSlowmotionFinished, [this] {
        motion.updateRotation();
        motion.updateShrinking();
    });
}

void RingField::restartPlatforms(int score) {
    // Menu state and score are set before `updateRotation`, because the spins read both to choose
    // their fade and speed.
    field.mainMenuShown = false;
    field.currentScore = score;
    field.rings.renumberFrom(score + 1);
    builder.readMarkedScores();
    motion.updateRotation();
}

void RingField::placeHeroAtStart(const CharacterDefinition& character) {
    // Numbering restarts at score + 1, so the score is added here too: after a revive at 5, the
    // numbers begin at 6. `restartPlatforms` must therefore have run first.
    placement.placeAtStart(heroStartRing + field.currentScore, character);
}

std::optional<Landing> RingField::placeHero() {
    const std::optional<Landing> landing = placement.jump();
    if (landing && landing->landed)
        keepRingsAroundHero();
    return landing;
}

void RingField::updateRingRotationParams() {
    RunFlags& runFlags = context.runFlags;
    // Set before `updateShrinking`, which picks the sink mode from this flag.
    runFlags.duringFF = needsFastForward(runFlags.duringFF, motion.innerRingNumber());
    if (!runFlags.boosterPowerupRunning)
        motion.updateRotation();
    motion.updateShrinking();
}

void RingField::inMenuModeStart() {
    field.mainMenuShown = true;
    for (Ring* ring : field.rings) {
        ring->removeGlowRing();
        if (ScoreIndicator* indicator = ring->scoreIndicator())
            indicator->fadeAway();
        // Pieces whitened by the score multiplier effect accept colours again from here on, and
        // take one at the next recolouring.
        for (RingPiece* piece : ring->pieces())
            piece->noRecolor = false;
    }
}

void RingField::inMenuModeAnimationStart() {
    motion.startGameOverFastForward();
    framing.start();
}

void RingField::step() {
    motion.step();
    if (motion.hasReachedCore()) {
        // The next ring takes its pace before a hurry can end, and so hurries too.
        removeInnerRing(Replacement::whenShort);
        motion.noteArrivalAtCore();
    }
    placement.report();
}

void RingField::generateRing() {
    powerups.booster.takeNewRing(builder.generateRing());
}

// The ring leaves the list first, so `startShrinking` already acts on its successor. A new ring is
// built before `noteRemoval`, which lets it share the hue debt. The removed ring stays in use
// until `removeMe` calls back, hence the captured reference.
void RingField::removeInnerRing(Replacement replacement) {
    Ring& ring = field.rings.takeInnerRing();
    motion.startShrinking();
    if (heroNeedsRing() || (replacement == Replacement::whenShort && field.rings.generatedRings() < defaultRingsAmount))
        generateRing();
    colors.noteRemoval();
    placement.noteRemoval(ring);
    ring.removeMe([this, &ring] { placement.noteRingGone(ring); });
}

// Building comes before the count is checked, so a ring added for this landing can itself push out
// the innermost one.
void RingField::keepRingsAroundHero() {
    if (heroNeedsRing())
        generateRing();
    if (field.rings.generatedRings() > maximumRingsAmount)
        removeInnerRing(Replacement::onlyForHero);
}

// If the minimum were 3, a hero on ring 10 would need another ring while the outermost number is
// 12 or less.
bool RingField::heroNeedsRing() const {
    return field.heroRing + minimumRingsOutsideHeroAmount > field.rings.ringsSinceStart();
}

} // namespace tombrelle
