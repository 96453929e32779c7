#include "presentation/motion/color_transition.hpp"

#include "engine/display/display_object.hpp"

namespace tombrelle {

Transition fromtocolor(Scope& scope, DisplayObject& object, Color from, Color to, Timing timing) {
    const auto paint = [target = Handle(object), from, to](double share) {
        if (target)
            target->setFillColor(mix(from, to, share).withAlpha(1));
    };
    return scope.animate(paint, std::move(timing));
}

} // namespace tombrelle
