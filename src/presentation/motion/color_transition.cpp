/*
 * Animates a share of progress and paints the object with the mix of both colours at that share.
 */
#include "presentation/motion/color_transition.hpp"

#include "core/log.hpp"
#include "engine/display/display_object.hpp"

namespace tombrelle {

Transition fromtocolor(Scope& scope, DisplayObject& object, Color from, Color to, Timing timing, bool debug) {
    if (debug)
        log::debug("from {} {} {} to {} {} {}", from.red, from.green, from.blue, to.red, to.green, to.blue);
    // The animation is not tied to the object, so each step checks the handle before it paints;
    // the alpha stays 1 throughout.
    const auto paint = [target = Handle(object), from, to, debug](double share) {
        const Color color = mix(from, to, share).withAlpha(1);
        if (debug)
            log::debug("{} {} {}", color.red, color.green, color.blue);
        if (target)
            target->setFillColor(color);
    };
    return scope.animate(paint, std::move(timing));
}

} // namespace tombrelle
