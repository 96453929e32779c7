/*
 * Sinks the field by moving the inner ring and deriving the other radii from it. Radii are
 * negative, so sinking means growing towards zero. The pace is stored on the inner ring and stays
 * fixed until it is worked out anew, while shared run flags select the mode.
 */
#include "gameplay/rings/ring_motion.hpp"

#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "gameplay/rings/ring.hpp"

namespace tombrelle {

using namespace properties;

void RingMotion::step() {
    const Ring& inner = field.rings.getInnerRing();
    // An inner ring without a pace yet stands still, and so does the whole field.
    double radius = inner.radius() + inner.shrinkStep.value_or(0);
    for (Ring* ring : field.rings) {
        ring->setRadius(radius);
        radius *= ringDistancePowerBase;
    }
}

bool RingMotion::hasReachedCore() const {
    // With a limit of -100, a radius of -99 has arrived. The removal waits while a booster still
    // has the hero on this ring.
    return field.rings.getInnerRing().radius() > minimumRingSize && !boosterWaitsOnInnerRing();
}

void RingMotion::startShrinking() {
    if (!field.rings.getInnerRing().shrinkStep)
        updateShrinking();
}

void RingMotion::updateShrinking() {
    // Returning here leaves an earlier pace in force; it does not stop the ring.
    if (runFlags.disableRingShrinking || debugDisableRingShrinking || boosterWaitsOnInnerRing())
        return;
    Ring& inner = field.rings.getInnerRing();
    inner.shrinkStep = shrinkStep(inner.radius(), field.currentScore, sinkMode());
}

void RingMotion::updateRotation() {
    for (Ring* ring : field.rings)
        ring->spin.updateRingRotation();
}

void RingMotion::startGameOverFastForward() {
    const double ringNumber = innerRingNumber();
    // An inner ring this close would end the hurry almost at once, so its arrival is passed over
    // and the next one ends it.
    endOnSecondRingFromCenter = ringNumber < finalizeBoardInnerRingMinimalNumber;
    runFlags.duringCloserGameOverFF = ringNumber < fastForwardDuringGameOverCloserStartRingNumber;
    runFlags.duringGameOverFF = !runFlags.duringCloserGameOverFF;
    // The flags must be set by now, since `updateShrinking` reads them through `sinkMode`.
    updateRotation();
    updateShrinking();
}

void RingMotion::noteArrivalAtCore() {
    // The exchange uses up the exemption, so it covers a single arrival.
    if (!std::exchange(endOnSecondRingFromCenter, false))
        runFlags.duringFF = runFlags.duringGameOverFF = runFlags.duringCloserGameOverFF = false;
}

double RingMotion::innerRingNumber() const {
    return getRingNumber(field.rings.getInnerRing().radius());
}

// Game over is tested first because `duringFF` may still be set from the run.
SinkMode RingMotion::sinkMode() const {
    if (runFlags.duringGameOverFF)
        return SinkMode::gameOver;
    if (runFlags.duringCloserGameOverFF)
        return SinkMode::gameOverCloser;
    if (runFlags.duringFF)
        return SinkMode::fastForward;
    return field.mainMenuShown ? SinkMode::menu : SinkMode::normal;
}

bool RingMotion::boosterWaitsOnInnerRing() const {
    return runFlags.boosterPowerupRunning && field.rings.getInnerRing().ringNumber == field.heroRing;
}

} // namespace tombrelle
