/*
 * Turns the score and the current mode into sweep times and per-frame sink steps. The sink step
 * combines a multiplier from the landings with a time from the mode. Compile-time checks use the
 * same formulas to keep rings, boosters and the game over rush within their time limits, so a
 * changed pace constant may stop the build.
 */
#include "gameplay/rings/ring_pace.hpp"

#include "core/properties/gameplay.hpp"
#include "gameplay/board/next_start.hpp"
#include "gameplay/rings/ring_geometry.hpp"

#include <algorithm>

namespace tombrelle {
namespace {

using namespace properties;

// A farther inner ring hurries more: number 2 takes 0.6 of the time, unless the lower limit is
// higher.
constexpr double fastForwardFactor(double ringNumber) {
    return std::max(1 - 0.2 * ringNumber, fastForwardTimeReduction);
}

// How long a ring takes from a whole real number down to 0, before any factor of its mode.
constexpr double timeToCore(int ringNumber, double shrinkMultiplier) {
    double radiusAtCore = 1;
    for (int ring = 0; ring < ringNumber; ++ring)
        radiusAtCore /= ringDistancePowerBase;
    // The step stays fixed from the starting radius, so the time is distance over speed. With a
    // base of 2, one ring at multiplier 0.9 has 0.5 to cover at 0.1 per shrink time, which makes 5
    // shrink times.
    return (1 - radiusAtCore) / (1 - shrinkMultiplier) * shrinkTime;
}

// Uses the smallest multiplier, which sinks fastest, and so tests the shortest life at each
// distance.
constexpr bool everyInnerRingLivesOver(double time) {
    for (int ring = 1; ring <= maximumRingsAmount; ++ring)
        if (timeToCore(ring, shrinkMinimalValue) * fastForwardFactor(ring) <= time)
            return false;
    return true;
}

static_assert(everyInnerRingLivesOver(600), "a ring has faded before the next one reaches the core");

// A ring that became the inner one at real number 1 cannot sink from the core's edge to its centre that quickly.
static_assert(boosterPowerupFirstStepTimer + boosterPowerupHeroJumpDelay + 3 * frameTime <
                  shrinkTime * fastForwardFactor(1) / ((1 - shrinkMinimalValue) * ringDistancePowerBase),
              "a booster taken on the inner ring leaves it in time");

// The two or three rings that rush after a game over are gone before the next start can come.
constexpr double rushTime = soonestNextStart - gameOverFastForwardDelay - 4 * frameTime;
// The starting multiplier sinks slowest, which makes this the longest time for one ring spacing.
constexpr double slowestRing = timeToCore(1, shrinkStartValue);
static_assert(finalizeBoardInnerRingMinimalNumber <= 1 && fastForwardDuringGameOverCloserStartRingNumber <= 2);
// Starting below number 1, two arrivals may be needed, and the ring after them has already taken
// the hurried pace.
static_assert(3 * slowestRing * gameOverCloserFastForwardTimeReduction <= rushTime);
// Starting below number 2, one arrival ends the hurry, but its successor still rushes.
static_assert((timeToCore(2, shrinkStartValue) + slowestRing) * gameOverCloserFastForwardTimeReduction <= rushTime);
// From farther out, the distance to the core stays below the full radius, which gives this upper
// limit for any starting number.
static_assert((shrinkTime / (1 - shrinkStartValue) + slowestRing) * gameOverFastForwardTimeReduction <= rushTime);

} // namespace

double getRotationTime(int landings, int speedOffset, TurnMode mode) {
    // The cap applies after the offset, so a fast character cannot exceed it.
    const double speed =
        std::min(rotationStartValue + landings * rotationReductionPerScoreValue + speedOffset, rotationMaximalValue);
    // Speed is in degrees per second and the result in milliseconds: 40 gives 90000.
    const double time = ringSweep / speed * 1000;
    switch (mode) {
    case TurnMode::menu: return time * platformsInMenuSlowDownFadeValue;
    case TurnMode::slowMotion: return time * slowmotionRotationReduction;
    case TurnMode::normal: break;
    }
    return time;
}

// More landings mean a smaller share left, and so faster sinking, down to the minimum.
double getShrinkMultiplier(int landings) {
    return std::max(shrinkStartValue - landings * shrinkReductionPerScoreValue, shrinkMinimalValue);
}

double getShrinkTime(SinkMode mode, double innerRingNumber) {
    switch (mode) {
    case SinkMode::gameOver: return shrinkTime * gameOverFastForwardTimeReduction;
    case SinkMode::gameOverCloser: return shrinkTime * gameOverCloserFastForwardTimeReduction;
    case SinkMode::fastForward: return shrinkTime * fastForwardFactor(innerRingNumber);
    case SinkMode::menu: return shrinkTime * inMenuTimeModification;
    case SinkMode::normal: break;
    }
    return shrinkTime;
}

double shrinkStep(double y, int landings, SinkMode mode) {
    const double frames = getShrinkTime(mode, getRingNumber(y)) / frameTime;
    // From -500, a multiplier of 0.9 over 100 frames gives 0.5 per frame.
    return (y * getShrinkMultiplier(landings) - y) / frames;
}

} // namespace tombrelle
