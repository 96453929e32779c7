// The game as players get it: in a window, on the real clock and the sound card.
#pragma once

#include "host/launch_options.hpp"

namespace tombrelle {

// Returns when the game has exited. Throws, with one line for the user, when it cannot start.
// With `traceEvents` the name of every event goes to standard error.
void playInWindow(const LaunchOptions& options, bool traceEvents);

} // namespace tombrelle
