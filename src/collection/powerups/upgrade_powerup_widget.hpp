// The menu's good news that a power-up can be upgraded. A tap leads to the power-up shop.
#pragma once

#include "presentation/buttons/good_news_button.hpp"

namespace tombrelle {

class UpgradePowerupWidget : public GoodNewsButton {
public:
    struct Callbacks {
        std::function<void(Callback continuation)> showCallback; // slides the menu out, then goes on
        Callback removeButtonFnc;
        Callback openShop;
    };

    UpgradePowerupWidget(Toolkit& toolkit, Callbacks callbacks);
};

} // namespace tombrelle
