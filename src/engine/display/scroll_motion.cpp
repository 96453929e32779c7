#include "engine/display/scroll_motion.hpp"

#include "engine/loop/game_time.hpp"

#include <algorithm>
#include <cmath>

namespace tombrelle {
namespace {

constexpr double glideTime = 400;   // in which a glide loses about two thirds of its speed
constexpr double springTime = 75;   // how long a bounce takes to turn around
constexpr double firstGive = 0.55;  // the share of a pull that the content follows just beyond an end
constexpr double greatestSpeed = 8; // units a millisecond
constexpr double restingSpeed = 0.01;
constexpr double restingDistance = 0.25;

} // namespace

double ScrollMotion::overshootOf(double place) const {
    return place - std::clamp(place, -range, 0.0);
}

void ScrollMotion::grab(double finger) {
    // Caught in mid-bounce, the content must not jump: find the pull that would have brought it here.
    const double overshoot = overshootOf(position);
    const double pull = overshoot / (firstGive * std::max(1 - std::abs(overshoot) / stretch, 0.01));
    fingerToContent = position - overshoot + pull - finger;
    held = true;
    velocity = 0;
    stepsHeld = 0;
    recentPositions.fill(position);
}

void ScrollMotion::drag(double finger) {
    const double wanted = finger + fingerToContent;
    const double pull = overshootOf(wanted);
    position = wanted - pull + pull * firstGive / (1 + std::abs(pull) * firstGive / stretch);
}

void ScrollMotion::release() {
    held = false;
    const int steps = std::clamp(stepsHeld, 1, static_cast<int>(recentPositions.size()) - 1);
    velocity = std::clamp((position - recentPositions[steps]) / (steps * frameTime), -greatestSpeed, greatestSpeed);
}

void ScrollMotion::step() {
    if (held) {
        std::shift_right(recentPositions.begin(), recentPositions.end(), 1);
        recentPositions.front() = position;
        ++stepsHeld;
    } else if (overshootOf(position) == 0) {
        glide();
    } else {
        spring();
    }
}

void ScrollMotion::glide() {
    position += velocity * frameTime;
    velocity = std::abs(velocity) < restingSpeed ? 0 : velocity * std::exp(-frameTime / glideTime);
}

// Critically damped, so that it returns as fast as it can without swinging past the end.
void ScrollMotion::spring() {
    const double overshoot = overshootOf(position);
    const double end = overshoot > 0 ? 0 : -range;
    const double drive = velocity + overshoot / springTime;
    const double decay = std::exp(-frameTime / springTime);
    position = end + (overshoot + drive * frameTime) * decay;
    velocity = (velocity - drive * frameTime / springTime) * decay;

    if (std::abs(position - end) < restingDistance && std::abs(velocity) < restingSpeed) {
        position = end;
        velocity = 0;
    }
}

} // namespace tombrelle
