// The banner that drops in from the top edge with the title of an achievement just earned.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class Toolkit;

class AchievementBanner : public Actor {
public:
    // Starts moving at once. `onGone` is called once, just after the banner has removed itself.
    AchievementBanner(Toolkit& toolkit, std::string title, Callback onArrived, Callback onGone);

private:
    void addWording(const Toolkit& toolkit, std::string title);
    void rise(double hiddenY);
    void dismiss();

    Callback onGone;
};

} // namespace tombrelle
