// The darkness that closes in from the edges of the screen during slow motion.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class Engine;

class SlowMotionVignette : public Actor {
public:
    explicit SlowMotionVignette(Engine& engine);

    void closeIn();

    // Draws back and hides.
    void lift();

private:
    double closedScale;
    Transition lifting;
};

} // namespace tombrelle
