// The order in which the game comes to life: some of it behind the splash, and the rest when the splash ends.
#pragma once

namespace tombrelle {

struct Modules;

void startUp(Modules& modules);

} // namespace tombrelle
