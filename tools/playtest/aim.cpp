/*
 * Turns the rings' rotations into a moment to jump. `watch` measures how fast the next ring turns
 * above the hero, and `timeToTarget` relies on that angle and speed, so it counts on a `watch` in
 * the same frame that answered true. `isOverGap` needs no such memory and looks at the field
 * alone.
 */
#include "playtest/aim.hpp"

#include "core/definitions/powerups.hpp"
#include "core/properties/gameplay.hpp"
#include "gameplay/rings/ring_field.hpp"

#include <cmath>
#include <tuple>

namespace tombrelle {
namespace {

// What the bot wants to have left for the ring after the one it waits for.
constexpr double safetyMargin = 500;

// The ring after the hero's must already be on the field, since the result of the search is
// dereferenced at once.
const Ring& nextRing(const RingField& field) {
    return *field.state().rings.find(field.state().heroRing + 1);
}

// With the hero's ring at 90 degrees, the hero at 30 and the next ring at 20, the spot above the
// hero is at 40 in the next ring's own degrees.
double angleAboveHero(const RingField& field) {
    return field.hero().ring()->rotation - field.state().heroAngle - nextRing(field).rotation;
}

// Until the core takes the hero's ring. Before the first jump, and in the tutorial, it stands still.
double timeLeft(const RingField& field) {
    const FieldState& state = field.state();
    const Ring& inner = state.rings.getInnerRing();
    // The tutorial's and the first jump's infinity makes each piece count as in time in
    // `timeToTarget`.
    if (!inner.shrinkStep)
        return std::numeric_limits<double>::infinity();
    // The step is a change per frame and negative while a ring shrinks: from 300 to a minimum of
    // 100 at -2 takes 100 frames.
    const auto timeToCore = [](double radius, double step) {
        return (properties::minimumRingSize - radius) / step * frameTime;
    };
    const double second = getRingYPosition(1);
    const double eachFurtherRing = timeToCore(second, shrinkStep(second, state.currentScore, SinkMode::fastForward));
    return timeToCore(inner.radius(), *inner.shrinkStep) + (state.heroRing - inner.ringNumber) * eachFurtherRing;
}

Appetite appetiteFor(const RingPiece& piece, const Appetites& appetites) {
    const Collectible* const pickup = piece.pickup();
    if (!pickup)
        return Appetite::indifferent;
    if (!pickup->isPowerup())
        return appetites.stars;
    // Without `onlyPowerup` the pickup's id is compared with itself, so each kind passes.
    return appetites.onlyPowerup.value_or(pickup->powerup->id) == pickup->powerup->id ? appetites.powerups
                                                                                      : Appetite::avoid;
}

} // namespace

// On the first frame of a new ring the difference mixes two rings' angles, so the answer is false
// until the same ring is seen twice running. A speed of zero is refused too, as `timeToTarget`
// divides by it.
bool Aim::watch(const RingField& field) {
    const double before = std::exchange(angle, angleAboveHero(field));
    const int ringNumber = nextRing(field).ringNumber;
    speed = (angle - before) / frameTime;
    return std::exchange(watchedRing, ringNumber) == ringNumber && speed != 0;
}

double Aim::timeToTarget(const RingField& field, const Appetites& appetites, double from) const {
    const double timeToSpare = timeLeft(field) - safetyMargin;
    const auto timeTo = [&](const RingPiece* piece) {
        const double way = piece->span.center() - (angle + speed * from);
        return from + withinOneTurn(speed > 0 ? way : -way) / std::abs(speed);
    };
    // Compared from left to right: in time first, then the appetite, then the soonest. With 1000
    // ms to spare, an indifferent piece at 900 beats an avoided one at 200; with 700 to spare the
    // avoided one wins, being the only one in time.
    const auto merit = [&](const RingPiece* piece) {
        const bool inTime = timeTo(piece) <= timeToSpare;
        return std::tuple(inTime, inTime ? appetiteFor(*piece, appetites) : Appetite::indifferent, -timeTo(piece));
    };
    return timeTo(std::ranges::max(nextRing(field).pieces(), {}, merit));
}

bool isOverGap(const RingField& field) {
    const double angle = withinOneTurn(angleAboveHero(field));
    return std::ranges::none_of(nextRing(field).pieces(),
                                [&](const RingPiece* piece) { return piece->span.holds(angle); });
}

} // namespace tombrelle
