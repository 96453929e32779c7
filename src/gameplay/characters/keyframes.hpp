// Works out where a looping keyframe track stands at a moment.
#pragma once

#include "core/definitions/character_definition.hpp"

#include <algorithm>

namespace tombrelle {

template <typename Keyframe>
struct KeyframeStep {
    const Keyframe& current;
    const Keyframe& next;
    double share = 0; // of the way from one to the other
};

// From 0 to 100. The very end of the first loop still belongs to it.
double percentOfLoop(double elapsed, double loopTime);

// After its last keyframe a track runs towards its first. However much time has passed, the loop keeps its phase.
template <typename Keyframe>
KeyframeStep<Keyframe> keyframeStepAt(const KeyframeAnimation<Keyframe>& track, double elapsed) {
    const double percent = percentOfLoop(elapsed, track.time);
    const std::vector<Keyframe>& keyframes = track.keyframes;
    const auto next = std::ranges::upper_bound(keyframes, percent, {}, &Keyframe::percent);
    const Keyframe& current = *std::prev(next);
    const bool closesLoop = next == keyframes.end();
    const double length = (closesLoop ? 100 : next->percent) - current.percent;
    return {current, closesLoop ? keyframes.front() : *next, length > 0 ? (percent - current.percent) / length : 0};
}

// These have the fields of the current keyframe. One that the next keyframe lacks holds its value.
ImageKeyframe poseOf(const KeyframeStep<ImageKeyframe>& step);
std::optional<Hsb> startColorOf(const KeyframeStep<ParticleKeyframe>& step);

} // namespace tombrelle
