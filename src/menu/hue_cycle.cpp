/*
 * Moves the theme's hue on at a steady beat, with larger steps inside certain ranges.
 */
#include "menu/hue_cycle.hpp"

#include "core/events/board_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/state/theme.hpp"

namespace tombrelle {

double hueStepFrom(double hue) {
    // The bounds are excluded: a range from 40 to 60 hurries 41, but not 40.
    const bool hurries = std::ranges::any_of(properties::increasedHueCyclingSpread,
                                             [hue](const auto& range) { return range.min < hue && hue < range.max; });
    return hurries ? 1 + properties::increasedHueCyclingValue : 1;
}

void HueCycle::start() {
    // A second start would otherwise add an extra step at once.
    if (timer.isPending())
        return;
    animateUIHue();
    timer = scope.every(properties::fullHueChangeTimer / 360, [this] { animateUIHue(); });
}

void HueCycle::animateUIHue() {
    const double step = hueStepFrom(theme.ringColorHue());
    theme.setHue(theme.ringColorHue() + step);
    events.dispatch(eventTypeDeltaChangeHue, {.deltaHue = step});
    events.dispatch(eventTypeRecolorChallengeWidget);
}

} // namespace tombrelle
