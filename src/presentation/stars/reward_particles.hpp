// The bursts that celebrate a reward. They lie on top of the stage and remove themselves.
#pragma once

#include "engine/effects/emitter.hpp"

namespace tombrelle {

class Toolkit;

// In the accent colour. Without a radius it has that of its definition.
Emitter& emittRewardParticles(const Toolkit& toolkit, Point onScreen, std::optional<double> radius = {});

// For a character that has just been won.
Emitter& emittUnlockParticles(const Toolkit& toolkit, Point onScreen);

} // namespace tombrelle
