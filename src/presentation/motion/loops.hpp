// Endless motions. Each runs until its scope is cleared, its object's transitions are cancelled or the object goes.
#pragma once

#include "engine/loop/scope.hpp"

namespace tombrelle {

// One motion, then the other, and so on. Their `onComplete` runs at each turn.
void alternate(Scope& scope, DisplayObject& object, Motion first, Motion second);

struct Pulse {
    double to = 1.2;
    double back = 1;
    double time = 250; // of each way
    Ease ease = Ease::linear;
    std::optional<Ease> easeBack; // when it differs from `ease`
};

void pulse(Scope& scope, DisplayObject& object, const Pulse& beat);

// A calm call for attention: rests for two seconds, swells a little and settles again.
void swell(Scope& scope, DisplayObject& object);

// Rocks ten degrees to either side.
void wiggle(Scope& scope, DisplayObject& object);

} // namespace tombrelle
