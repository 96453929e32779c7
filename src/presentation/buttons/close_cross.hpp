// The cross that closes a panel.
#pragma once

#include "engine/display/image.hpp"
#include "presentation/buttons/button.hpp"

namespace tombrelle {

class CloseCross : public Button {
public:
    CloseCross(Toolkit& toolkit, Callback callback);

    Image& icon;
};

} // namespace tombrelle
