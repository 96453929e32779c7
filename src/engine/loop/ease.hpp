// Easing curves.
#pragma once

namespace tombrelle {

// clang-format off
enum class Ease {
    linear,
    inSine, outSine, inOutSine,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inExpo, outExpo, inOutExpo,
    inCirc, outCirc, inOutCirc, outInCirc,
    inBack, outBack, inOutBack,
    inElastic, outElastic,
    inBounce, outBounce,
};
// clang-format on

// The share of the way covered after `share` of the time: exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double share);

} // namespace tombrelle
