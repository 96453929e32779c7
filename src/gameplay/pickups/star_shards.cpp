/*
 * Scatters copies of the star image from the actor's own origin to random places and fades the
 * whole actor over the same time.
 */
#include "gameplay/pickups/star_shards.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr int shardCount = 21;
constexpr int reachX = 1610;
constexpr int reachY = 1640;

} // namespace

StarShards::StarShards(Toolkit& toolkit) : Actor(toolkit.engine) {
    Random& random = toolkit.engine.particles.random;
    for (int count = 0; count < shardCount; ++count) {
        // The targets are relative to the actor, so moving it after construction moves the whole
        // burst.
        scope.transition(toolkit.addImage(*this, "star.png", {.scale = 0.5}), {.x = random.between(-reachX, reachX),
                                                                               .y = random.between(-reachY, reachY),
                                                                               .rotation = random.upTo(360),
                                                                               .time = flightTime,
                                                                               .ease = Ease::outSine});
    }
    // Fading the actor instead of each shard leaves a single onComplete, which comes as the flight
    // ends.
    scope.transition(*this, {.alpha = 0, .time = flightTime, .onComplete = [this] { removeSelf(); }});
}

} // namespace tombrelle
