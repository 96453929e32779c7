// The parts of a view that follow the theme's drifting hue. Removed ones drop out by themselves.
#pragma once

#include "engine/display/display_object.hpp"
#include "presentation/shade.hpp"

#include <vector>

namespace tombrelle {

class Button;
class Toolkit;

class RecolorList {
public:
    explicit RecolorList(const Toolkit& toolkit) : toolkit(toolkit) {}

    // Paints the object now and at every repaint. Adding it again changes its shade. A shape's outline goes along.
    template <std::derived_from<DisplayObject> Object>
    Object& add(Object& object, Shade shade) {
        setShade(object, shade);
        return object;
    }

    void add(Button& button);
    void repaint();

private:
    struct Part {
        Handle<DisplayObject> object;
        Shade shade;
    };

    void setShade(DisplayObject& object, Shade shade);
    void paint(const Part& part) const;

    const Toolkit& toolkit;
    std::vector<Part> parts;
    std::vector<Handle<Button>> buttons;
};

} // namespace tombrelle
