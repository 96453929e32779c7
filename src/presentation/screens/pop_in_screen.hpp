// A panel that pops up in the middle of a dark overlay. A touch beside it closes it.
#pragma once

#include "presentation/screens/popup_screen.hpp"

namespace tombrelle {

class PopInScreen : public PopupScreen {
public:
    void showInstantly(Callback showCallback = {}, Callback hideCallback = {});

protected:
    // Starts at the centre of the screen, too small to see. Touches on its children go no further.
    PopInScreen(Toolkit& toolkit, PopupStyle::Sounds sounds, PopupStyle::HideCallback hideCallback,
                Ease overlayEase = Ease::linear);

    void moveIn(Callback onEnded) override;
    void moveOut(Callback onEnded) override;
};

} // namespace tombrelle
