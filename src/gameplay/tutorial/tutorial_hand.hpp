// The tapping hand and its hint, at the bottom of the screen. It slides in as soon as it is built.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class Toolkit;

class TutorialHand : public Actor {
public:
    explicit TutorialHand(Toolkit& toolkit);

    // Slides out and removes itself.
    void leave();

private:
    void addTouchCircle();

    Toolkit& toolkit;
    Group& circles; // at the fingertip
    Timer circleCreatorTimer;
    Transition slide;
};

} // namespace tombrelle
