/*
 * Puts a one-time particle burst on the stage and starts it; the two public functions choose its
 * definition and, for a reward, its colour and radius.
 */
#include "presentation/stars/reward_particles.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

Emitter& burst(Engine& engine, std::string_view definition, Point onScreen) {
    auto& emitter = engine.stage.add<Emitter>(engine, definition);
    emitter.moveTo(onScreen);
    // The emitter takes itself away when it ends, so callers must not use the returned reference
    // after that.
    emitter.removesItselfWhenEnded = true;
    emitter.start();
    return emitter;
}

} // namespace

Emitter& emittRewardParticles(const Toolkit& toolkit, Point onScreen, std::optional<double> radius) {
    Emitter& emitter = burst(toolkit.engine, "particledailyreward.json", onScreen);
    emitter.setFillColor(toolkit.theme.goodNewsBgColor());
    if (radius)
        emitter.setRadius(*radius);
    return emitter;
}

Emitter& emittUnlockParticles(const Toolkit& toolkit, Point onScreen) {
    return burst(toolkit.engine, "particlearrowunlock.json", onScreen);
}

} // namespace tombrelle
