// Lets the theme's hue drift for as long as the player is between runs.
#pragma once

#include "engine/loop/scope.hpp"

namespace tombrelle {

class Theme;

// How many degrees the hue moves on from here.
double hueStepFrom(double hue);

class HueCycle {
public:
    HueCycle(EventLoop& loop, Theme& theme) : scope(loop), events(loop.events), theme(theme) {}

    // Takes the first step at once, unless it is running already.
    void start();
    void stop() { timer.cancel(); }

private:
    void animateUIHue();

    Scope scope;
    Dispatcher& events;
    Theme& theme;
    Timer timer;
};

} // namespace tombrelle
