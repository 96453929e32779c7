// One line of a shop: a band across the screen, centred on its origin, with an icon, some words and a price.
#pragma once

#include "engine/display/actor.hpp"
#include "presentation/buttons/button.hpp"
#include "presentation/recolor_list.hpp"

#include <string>

namespace tombrelle {

class Image;
class Text;

class PriceButton : public Button {
public:
    enum class Unit { money, stars };

    PriceButton(Toolkit& toolkit, std::string name, Unit unit, Callback onPressed);

    void setPrice(std::string_view price);

private:
    Text& label;
    double roomForLabel;
};

class ShopRow : public Actor {
public:
    void animateUIHue() { colors.repaint(); }

protected:
    // Rows count from 1, and the odd ones are the brighter.
    ShopRow(Toolkit& toolkit, int number, double height);

    Image& addIcon(std::string_view frameName, Shade shade);

    // Aligned to the left, between the icon and the price.
    Text& addLine(std::string_view text, double fontSize, double lineY, Shade shade);
    void setLine(Text& line, std::string_view text, double fontSize) const;
    double wordsLeft() const;
    double wordsRight() const;

    // Both stand at the right end.
    PriceButton& addPriceButton(std::string buttonName, PriceButton::Unit unit, Callback onPressed);
    Image& addCheckMark();

    // The button goes for good.
    void fadeOutPriceButton(double time);

    Toolkit& toolkit;
    RecolorList colors;
    Handle<PriceButton> priceButton;

private:
    double priceX() const;
};

} // namespace tombrelle
