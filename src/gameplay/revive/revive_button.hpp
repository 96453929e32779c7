// The button of the revive offer: a heart that drains, over a plate that names the price.
#pragma once

#include "gameplay/revive/revive_rule.hpp"
#include "presentation/buttons/button.hpp"

namespace tombrelle {

class Image;

class ReviveButton : public Button {
public:
    ReviveButton(Toolkit& toolkit, RevivePayment payment, Callback onPressed);

    // The heart empties from the top, for as long as the scope lasts.
    void drain(Scope& countdown, double time, Callback onDrained);

private:
    void addPrice(RevivePayment payment, double plateY);

    Image* disc = nullptr;
    Image* heart = nullptr;
};

} // namespace tombrelle
