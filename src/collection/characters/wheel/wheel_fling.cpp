/*
 * Takes the finger's movement as differences of its y, and its speed from the last two samples
 * that differ. After the release coast() shrinks that speed by one factor per call until it counts
 * as rest.
 */
#include "collection/characters/wheel/wheel_fling.hpp"

#include "core/properties/chooser.hpp"

#include <cmath>
#include <utility>

namespace tombrelle {
namespace {

constexpr double degreesPerUnit = properties::charactersScreentouchVelocityOnMove;
constexpr double slowestCoasting = 0.02;

} // namespace

void WheelFling::grab(double fingerY) {
    position = fingerY;
    velocity = 0;
    lastSample.reset();
}

double WheelFling::drag(double fingerY) {
    return (fingerY - std::exchange(position, fingerY)) * degreesPerUnit;
}

void WheelFling::sample(double now) {
    if (lastSample) {
        // Equal times would divide by zero. A resting finger leaves the old sample standing, so
        // the next speed is averaged over the rest too.
        if (now == lastSample->time || position == lastSample->position)
            return;
        velocity = (position - lastSample->position) / (now - lastSample->time);
    }
    lastSample = {position, now};
}

void WheelFling::release(double now) {
    velocity *= degreesPerUnit;
    lastFrameTime = now;
}

std::optional<double> WheelFling::coast(double now) {
    const double elapsed = now - std::exchange(lastFrameTime, now);
    if (std::abs(velocity) < slowestCoasting)
        return std::nullopt;
    velocity *= properties::charactersScreenFriction;
    return velocity * elapsed;
}

} // namespace tombrelle
