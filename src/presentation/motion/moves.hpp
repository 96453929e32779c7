// Waiting for several things to end.
#pragma once

#include "engine/display/display_object.hpp"
#include "engine/loop/scope.hpp"

#include <vector>

namespace tombrelle {

struct Move {
    Handle<DisplayObject> object;
    Motion motion;
};

// Starts the moves and calls `onEnded` after the last has completed: at once when there are none, and never when one
// is cancelled. A move whose object is already gone is left out.
void moveTogether(Scope& scope, std::vector<Move> moves, Callback onEnded);

// A callback to hand to `count` activities. The last of them to call it sets off `onEnded`.
Callback afterAll(int count, Callback onEnded);

} // namespace tombrelle
