// Puts the stars counter on the stage, keeps it in the theme's colour and opens the stars shop for whoever asks.
#pragma once

#include "presentation/stars/currency_widget.hpp"

namespace tombrelle {

class Player;

class StatusBar {
public:
    StatusBar(Toolkit& toolkit, const Player& player, const OpenStarsShop& openStarsShop);

private:
    Handle<CurrencyWidget> counter;
    Scope scope;
};

} // namespace tombrelle
