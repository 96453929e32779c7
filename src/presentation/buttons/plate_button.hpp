// A plate that swaps its face while it is held. It stands outside the buttons' rules: it needs no switch to be on,
// locks nothing and makes no sound.
#pragma once

#include "engine/display/actor.hpp"
#include "engine/display/image.hpp"

namespace tombrelle {

class Toolkit;
class TouchRouter;

class PlateButton : public Actor {
public:
    // Add the caption as further children.
    PlateButton(Toolkit& toolkit, std::string_view frameName, Callback action);

    Image& face;
    Image& pressedFace;

    // When set and answering false, the plate lets touches through.
    std::function<bool()> isEnabled;

private:
    bool onTouch(const Touch& touch);
    void letGo();

    TouchRouter& touches;
    Callback action;
    std::optional<int> holdingFinger;
};

} // namespace tombrelle
