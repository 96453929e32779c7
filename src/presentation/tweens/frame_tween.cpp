/*
 * Turns segments given in milliseconds into tables of frames, one track for each property.
 * Positions and rotation are stored as changes, so they can start from any pose, while scales and
 * alpha are stored as the values themselves. `append` works out a segment's timing once and hands
 * it to all six tracks. Copies of a tween point at the same tracks, so `rebuild` looks for other
 * owners before it clears them.
 */
#include "presentation/tweens/frame_tween.hpp"

#include <algorithm>
#include <cmath>

namespace tombrelle {
namespace {

// A scale of exactly 0 could not be inverted.
constexpr double smallestScale = 0.001;

// Shoots up exponentially, then bounces three times.
double bounce(double t) {
    // Neighbouring arcs meet at 1: at 8/11 both 7.5625 * (2/11) * (2/11) + 0.75 and 7.5625 *
    // (1/11) * (1/11) + 0.9375 give it.
    const auto arc = [t](double middle, double lowest) { return 7.5625 * (t - middle) * (t - middle) + lowest; };
    if (t < 4.0 / 11)
        return 1 - std::exp2(-10 * (15.0 / 11) * t);
    if (t < 8.0 / 11)
        return arc(6.0 / 11, 0.75);
    if (t < 10.0 / 11)
        return arc(9.0 / 11, 0.9375);
    return arc(21.0 / 22, 0.984375);
}

double curve(TweenEase ease, double t) {
    switch (ease) {
    case TweenEase::linear: break;
    case TweenEase::inQuad: return t * t;
    case TweenEase::outQuad: return t * (2 - t);
    case TweenEase::inOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case TweenEase::outBounce: return bounce(t);
    }
    return t;
}

// A segment's timing, in table frames.
struct Span {
    int standstill;
    // Kept with its fraction: 7.5 frames fill 7 table frames, and the last of them stands at 7 /
    // 7.5 of the time.
    double frames;
    TweenEase ease;

    int wholeFrames() const { return static_cast<int>(frames); }
    double shareAt(int frame) const { return curve(ease, frame / frames); }
};

void appendChanges(TweenTrack& track, std::optional<double> change, const Span& span) {
    if (!change)
        return;
    track.isAnimated = true;
    // The sum grows even when the segment is too short for a frame, so the tweener can still put
    // the object at its goal.
    track.finishCheck += *change;
    track.appendConstant(span.standstill, 0);
    if (span.wholeFrames() == 0)
        return;
    if (span.ease == TweenEase::linear) {
        track.appendConstant(span.wholeFrames(), *change / span.frames);
        return;
    }
    // Each step is a difference on the curve: a change of 100 over 4 frames with outQuad gives
    // 43.75, 31.25, 18.75 and 6.25.
    std::vector<double> steps(span.wholeFrames());
    for (int frame = 0; frame < span.wholeFrames(); ++frame)
        steps[frame] = *change * (span.shareAt(frame + 1) - span.shareAt(frame));
    track.append(std::move(steps));
}

void appendValues(TweenTrack& track, std::optional<TweenRange> range, const Span& span, double inPlaceOfZero) {
    if (!range)
        return;
    track.isAnimated = true;
    track.appendConstant(span.standstill, range->from);
    if (span.ease == TweenEase::inOutQuad || span.ease == TweenEase::outBounce)
        return;
    // The values go on from the track's last one, so `from` matters only during a delay or on an
    // empty track.
    const double start = track.length() > 0 ? track.at(track.length()) : range->from;
    std::vector<double> values(span.wholeFrames());
    for (int frame = 0; frame < span.wholeFrames(); ++frame) {
        const double value = start + span.shareAt(frame + 1) * (range->to - start);
        values[frame] = value == 0 ? inPlaceOfZero : value;
    }
    track.append(std::move(values));
}

} // namespace

double TweenTrack::at(int frame) const {
    // Finds the first run that ends at or after the frame, then counts back from its end: with 4
    // values and last frame 10, frame 8 reads the second. A frame past the length has no run to
    // read.
    const Run& run = *std::ranges::lower_bound(runs, frame, {}, &Run::lastFrame);
    return run.values.empty() ? run.constant : run.values.rbegin()[run.lastFrame - frame];
}

void TweenTrack::appendConstant(int frames, double value) {
    if (frames > 0)
        runs.push_back({.lastFrame = length() + frames, .constant = value});
}

void TweenTrack::append(std::vector<double> values) {
    const int lastFrame = length() + static_cast<int>(values.size());
    if (!values.empty())
        runs.push_back({.lastFrame = lastFrame, .values = std::move(values)});
}

void TweenTrack::clear() {
    runs.clear();
    isAnimated = false;
    finishCheck = 0;
}

FrameTween::FrameTween(int tableFramesPerSecond, const TweenSegment& segment)
    : tableFramesPerSecond(tableFramesPerSecond), tracks(std::make_shared<Tracks>()) {
    append(segment);
}

FrameTween& FrameTween::append(const TweenSegment& segment) {
    const auto framesIn = [this](double time) { return time * tableFramesPerSecond / 1000; };
    const Span span{static_cast<int>(framesIn(segment.delay)), framesIn(segment.time), segment.ease};

    auto& [x, y, rotation, xScale, yScale, alpha] = *tracks;
    appendChanges(x, segment.x, span);
    appendChanges(y, segment.y, span);
    appendChanges(rotation, segment.rotation, span);
    appendValues(xScale, segment.xScale, span, smallestScale);
    appendValues(yScale, segment.yScale, span, smallestScale);
    appendValues(alpha, segment.alpha, span, 0);

    const int longest =
        std::max({x.length(), y.length(), rotation.length(), xScale.length(), yScale.length(), alpha.length()});
    // A segment that adds no frames to any track still takes its time.
    length = std::max<double>(span.frames, longest);
    return *this;
}

FrameTween& FrameTween::rebuild(const TweenSegment& segment) {
    // Only a sole owner may clear the tracks; otherwise a copy that is being played would lose its
    // frames.
    if (tracks.use_count() == 1) {
        auto& [x, y, rotation, xScale, yScale, alpha] = *tracks;
        for (TweenTrack* track : {&x, &y, &rotation, &xScale, &yScale, &alpha})
            track->clear();
    } else {
        tracks = std::make_shared<Tracks>();
    }
    length = 0;
    return append(segment);
}

} // namespace tombrelle
