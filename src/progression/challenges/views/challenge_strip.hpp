// The strip that drops in from the top edge, for a moment, when a challenge is completed.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class Toolkit;

class ChallengeStrip : public Actor {
public:
    // Starts moving at once. `onGone` is called once, just after the strip has removed itself.
    ChallengeStrip(Toolkit& toolkit, Callback onGone);

    // Goes without sliding.
    void dismiss();

private:
    Callback onGone;
};

} // namespace tombrelle
