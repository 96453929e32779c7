/*
 * Builds each endless motion from a pair of motions that the scope cycles through.
 */
#include "presentation/motion/loops.hpp"

#include "engine/display/display_object.hpp"

namespace tombrelle {

void alternate(Scope& scope, DisplayObject& object, Motion first, Motion second) {
    scope.cycle(object, {std::move(first), std::move(second)});
}

void pulse(Scope& scope, DisplayObject& object, const Pulse& beat) {
    alternate(scope, object, {.scale = beat.to, .time = beat.time, .ease = beat.ease},
              {.scale = beat.back, .time = beat.time, .ease = beat.easeBack.value_or(beat.ease)});
}

// The two relative steps cancel out, so the object returns to the scale it had: 1 goes to 1.15 and
// back. Only the growing half has the delay.
void swell(Scope& scope, DisplayObject& object) {
    constexpr double growth = 0.15;
    alternate(scope, object, {.scale = growth, .relative = true, .time = 750, .delay = 2000, .ease = Ease::outBack},
              {.scale = -growth, .relative = true, .time = 750, .ease = Ease::outBack});
}

// The angles are absolute, and the first swing crosses to the other side: an object at 5 turns to
// -10, then to 10.
void wiggle(Scope& scope, DisplayObject& object) {
    const double angle = object.rotation > 0 ? -10 : 10;
    alternate(scope, object, {.rotation = angle, .time = 500, .ease = Ease::inQuad},
              {.rotation = -angle, .time = 500, .ease = Ease::inQuad});
}

} // namespace tombrelle
