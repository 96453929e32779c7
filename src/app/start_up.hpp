// The order in which the game comes to life: some of it behind the splash, and the rest when the splash ends.
#pragma once

#include "engine/display/display_object.hpp"

namespace tombrelle {

struct Modules;

// The splash has been on the screen since `shownAt`, and is taken away once its time is up.
void startUp(Modules& modules, Handle<DisplayObject> splash, double shownAt);

} // namespace tombrelle
