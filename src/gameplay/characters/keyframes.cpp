/*
 * Blends two neighbouring keyframes into the pose or start colour for one moment. percentOfLoop
 * turns elapsed time into a place in the loop, keyframeStepAt picks the two keyframes and the
 * share between them, and poseOf and startColorOf mix each optional field on its own.
 */
#include "gameplay/characters/keyframes.hpp"

#include <cmath>

namespace tombrelle {
namespace {

template <typename Value>
Value between(const Value& from, const Value& to, double share) {
    return from + (to - from) * share;
}

// Being no template, this overload wins for Hsb, so valueOf needs no case of its own for colours.
Hsb between(const Hsb& from, const Hsb& to, double share) {
    return {between(from.hue, to.hue, share), between(from.saturation, to.saturation, share),
            between(from.brightness, to.brightness, share), between(from.alpha, to.alpha, share)};
}

template <typename Keyframe, typename Value>
std::optional<Value> valueOf(const KeyframeStep<Keyframe>& step, std::optional<Value> Keyframe::*field) {
    const std::optional<Value>& from = step.current.*field;
    const std::optional<Value>& to = step.next.*field;
    // From 10 to 20 with a share of 0.25 this gives 12.5. Without a value in the current keyframe
    // the result is empty, even if the next one has it.
    return from && to ? between(*from, *to, step.share) : from;
}

} // namespace

double percentOfLoop(double elapsed, double loopTime) {
    // With a loop time of 2000, an elapsed 2000 gives 100 and 2500 gives 25, but 4000 gives 0.
    return (elapsed > loopTime ? std::fmod(elapsed, loopTime) : elapsed) / loopTime * 100;
}

ImageKeyframe poseOf(const KeyframeStep<ImageKeyframe>& step) {
    // A layer that has come full circle must not spin back to where it already is.
    const bool cameFullCircle = step.current.rotation == 360 && step.next.rotation == 0;
    return {.position = valueOf(step, &ImageKeyframe::position),
            .color = valueOf(step, &ImageKeyframe::color),
            .scale = valueOf(step, &ImageKeyframe::scale),
            .alpha = valueOf(step, &ImageKeyframe::alpha),
            .xScale = valueOf(step, &ImageKeyframe::xScale),
            .yScale = valueOf(step, &ImageKeyframe::yScale),
            .rotation = cameFullCircle ? 0 : valueOf(step, &ImageKeyframe::rotation)};
}

std::optional<Hsb> startColorOf(const KeyframeStep<ParticleKeyframe>& step) {
    return valueOf(step, &ParticleKeyframe::startColor);
}

} // namespace tombrelle
