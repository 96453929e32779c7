// A band across the whole screen in the menu colour, with a darker line along an edge. It is centred on its origin.
#pragma once

#include "engine/display/group.hpp"
#include "presentation/recolor_list.hpp"

namespace tombrelle {

class Strip : public Group {
public:
    enum class Lines { top, bottom, both };

    Strip(const Toolkit& toolkit, double height, Lines lines);

    // Takes the theme's present hue.
    void changeColor() { colors.repaint(); }

private:
    RecolorList colors;
};

} // namespace tombrelle
