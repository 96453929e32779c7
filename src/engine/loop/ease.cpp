/*
 * Turns a share of the time into a share of the way. eased() settles both ends itself and picks a
 * curve for what lies between; out, inOut and outIn derive the other forms, so a family needs only
 * one formula. Back and elastic leave the range from 0 to 1 on the way.
 */
#include "engine/loop/ease.hpp"

#include <cmath>
#include <numbers>

namespace tombrelle {

namespace {

// Each family is one curve that starts gently. Its other forms are that curve turned round, or two halves of it.
using Curve = double (*)(double);

double sine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double quad(double t) {
    return t * t;
}

double cubic(double t) {
    return t * t * t;
}

double expo(double t) {
    // 2^10 - 1 is 1023, which brings the curve to 1 at the end.
    return (std::exp2(10 * t) - 1) / 1023;
}

double circ(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double back(double t) {
    constexpr double tenPercentOvershoot = 1.70158;
    // Negative while t is small: at 0.5 it is 0.25 * (0.5 - 0.85), about -0.09.
    return t * t * (t + tenPercentOvershoot * (t - 1));
}

double elastic(double t) {
    constexpr double period = 0.3;
    // The wave is timed back from the end, where the cosine is 1; at 0.85, half a period earlier,
    // it is -1.
    return expo(t) * std::cos((t - 1) * 2 * std::numbers::pi / period);
}

// Four arcs, each half as long and a quarter as high as the next; the last is cut at its top.
double bounce(double t) {
    constexpr double lastHalfLength = 4.0 / 11;
    double top = 1;
    double halfLength = lastHalfLength;
    for (int arc = 1; arc < 4 && t < top - halfLength; ++arc) {
        // Neighbouring tops lie half of this arc plus half of the next apart. For t = 0.5 the top
        // moves from 1 to about 0.4545, and the result is about 0.234.
        top -= 1.5 * halfLength;
        halfLength /= 2;
    }
    return (quad(halfLength) - quad(t - top)) / quad(lastHalfLength);
}

double out(Curve curve, double t) {
    return 1 - curve(1 - t);
}

double inOut(Curve curve, double t) {
    return t < 0.5 ? curve(2 * t) / 2 : 0.5 + out(curve, 2 * t - 1) / 2;
}

double outIn(Curve curve, double t) {
    // Slowest in the middle, where the two gentle ends meet.
    return t < 0.5 ? out(curve, 2 * t) / 2 : 0.5 + curve(2 * t - 1) / 2;
}

} // namespace

double eased(Ease ease, double share) {
    // Past 1, circ would take the root of a negative number, and rounding could miss the exact
    // ends.
    if (share <= 0)
        return 0;
    if (share >= 1)
        return 1;
    switch (ease) {
    case Ease::linear: break;
    case Ease::inSine: return sine(share);
    case Ease::outSine: return out(sine, share);
    case Ease::inOutSine: return inOut(sine, share);
    case Ease::inQuad: return quad(share);
    case Ease::outQuad: return out(quad, share);
    case Ease::inOutQuad: return inOut(quad, share);
    case Ease::inCubic: return cubic(share);
    case Ease::outCubic: return out(cubic, share);
    case Ease::inOutCubic: return inOut(cubic, share);
    case Ease::inExpo: return expo(share);
    case Ease::outExpo: return out(expo, share);
    case Ease::inOutExpo: return inOut(expo, share);
    case Ease::inCirc: return circ(share);
    case Ease::outCirc: return out(circ, share);
    case Ease::inOutCirc: return inOut(circ, share);
    case Ease::outInCirc: return outIn(circ, share);
    case Ease::inBack: return back(share);
    case Ease::outBack: return out(back, share);
    case Ease::inOutBack: return inOut(back, share);
    case Ease::inElastic: return elastic(share);
    case Ease::outElastic: return out(elastic, share);
    case Ease::inBounce: return bounce(share);
    case Ease::outBounce: return out(bounce, share);
    }
    return share;
}

} // namespace tombrelle
