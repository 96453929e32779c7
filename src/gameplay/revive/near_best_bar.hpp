// The bar under the revive offer that shows how close the score came to the best. It slides in when it is built.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class Toolkit;

class NearBestBar : public Actor {
public:
    NearBestBar(Toolkit& toolkit, int score);

    // Slides out and removes itself.
    void hide();

private:
    double hiddenY = 0;
};

} // namespace tombrelle
