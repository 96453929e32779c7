// What the game does when the system sends it to the background, brings it back or ends it.
#pragma once

#include "engine/loop/scope.hpp"

namespace tombrelle {

struct Modules;

class LifeCycle {
public:
    explicit LifeCycle(Modules& modules);

private:
    void suspend();
    void resume();
    void exit();

    Modules& modules;
    Scope scope;
};

// Lets other apps' audio play on beside ours, and notes whether any does.
void checkAudioMix(Modules& modules);

} // namespace tombrelle
