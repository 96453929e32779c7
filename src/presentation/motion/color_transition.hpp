// Fades an object from one colour to another.
#pragma once

#include "engine/color.hpp"
#include "engine/loop/scope.hpp"

namespace tombrelle {

inline constexpr double defaultColorTransitionTime = 1000;

// Only its handle or its scope stops it, not cancelling the object's transitions. It outlasts the object's removal.
// With `debug`, it logs both colours and then each step's colour, at the debug level.
Transition fromtocolor(Scope& scope, DisplayObject& object, Color from = Color::white(), Color to = Color::black(),
                       Timing timing = {.time = defaultColorTransitionTime}, bool debug = false);

} // namespace tombrelle
