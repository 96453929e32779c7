/*
 * Works out where each bone stands at a given time by adding its keyed changes to its setup
 * placement, or multiplying them in for scale, and then applying its parent's transform.
 */
#include "engine/effects/skeleton_data.hpp"

#include "engine/loop/ease.hpp"

namespace tombrelle {
namespace {

template <typename Value>
Value valueAt(const std::vector<SkeletonData::Key<Value>>& keys, double time, Value neutral) {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    // True before the first key and also for a track without keys: the bone keeps its setup.
    if (next == keys.begin())
        return neutral;
    const auto& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The next key is strictly later than the last, so the divisor is never 0, even with two keys
    // at one time. Linear keys of 10 at 0 and 30 at 1000 give 15 at 250.
    const double share =
        eased(last.smooth ? Ease::inOutSine : Ease::linear, (time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * share;
}

} // namespace

Transform SkeletonData::Placement::transform() const {
    const Point xAxis = polar(rotation, scale.x);
    const Point yAxis = polar(rotation + 90, scale.y);
    return {xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, position.x, position.y, 1};
}

void SkeletonData::pose(double time, std::vector<Transform>& transforms) const {
    transforms.clear();
    for (const Bone& bone : bones) {
        const Placement placement{.position = bone.setup.position + valueAt(bone.translate, time, Point{0, 0}),
                                  .rotation = bone.setup.rotation + valueAt(bone.rotate, time, 0.0),
                                  .scale = bone.setup.scale * valueAt(bone.scale, time, Point{1, 1})};
        // Parents come earlier in the list, so their transform is already there.
        transforms.push_back(bone.parent ? transforms[*bone.parent] * placement.transform() : placement.transform());
    }
}

} // namespace tombrelle
