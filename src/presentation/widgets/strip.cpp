/*
 * Stacks rectangles and registers each in `colors` with its shade, so that `changeColor` can
 * repaint them together.
 */
#include "presentation/widgets/strip.hpp"

#include "engine/display/shapes.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

Strip::Strip(const Toolkit& toolkit, double height, Lines lines) : colors(toolkit) {
    const Size line{toolkit.screen.width, 4};
    colors.add(add<Rectangle>(Size{toolkit.screen.width, height}), shades::menu);
    // A line is centred on its edge, so half of its 4 units lies outside the band.
    if (lines != Lines::bottom)
        colors.add(add<Rectangle>(line), shades::border).y = -height / 2;
    if (lines != Lines::top)
        colors.add(add<Rectangle>(line), shades::border).y = height / 2;
}

} // namespace tombrelle
