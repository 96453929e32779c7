// The chooser's button that sells a draw. It dims and changes its wording while the stars do not cover the price.
#pragma once

#include "collection/characters/chooser_colors.hpp"
#include "engine/text/text.hpp"
#include "presentation/buttons/plate_button.hpp"

namespace tombrelle {

class Player;

class UnlockPlate : public PlateButton {
public:
    UnlockPlate(Toolkit& toolkit, const Player& player, const ChooserColors& colors, ButtonOptions options);

    void takeColors(const ChooserColors& newColors);

private:
    void currencyUpdateListener();
    void refresh();

    const Player& player;
    ChooserColors colors;
    Text& label;
};

} // namespace tombrelle
