// The arrow in the top-left corner that closes a full screen.
#pragma once

#include "engine/display/image.hpp"
#include "presentation/buttons/button.hpp"

namespace tombrelle {

class BackArrow : public Button {
public:
    // Starts at its out position.
    BackArrow(Toolkit& toolkit, Callback callback);

    Image& icon;

    // On the screen. A parent that does not stand at the origin subtracts its own position.
    Point inPosition;
    Point outPosition;
};

} // namespace tombrelle
