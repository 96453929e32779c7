// A tween counted in frames, with all easing worked out when it is built. Copies share the frames.
#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace tombrelle {

// The last two shape only moves and turns: they leave scales and alpha without frames.
enum class TweenEase { linear, inQuad, outQuad, inOutQuad, outBounce };

struct TweenRange {
    TweenRange(double to) : to(to) {}
    TweenRange(double from, double to) : from(from), to(to) {}

    double from = 1;
    double to;
};

struct TweenSegment {
    std::optional<double> x; // these three are changes
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<TweenRange> xScale;
    std::optional<TweenRange> yScale;
    std::optional<TweenRange> alpha;

    double time = 1000;
    double delay = 0;
    TweenEase ease = TweenEase::linear;
};

// The frames of one property. A run of equal frames is kept as one number, so a steady turn of minutes costs nothing.
class TweenTrack {
public:
    int length() const { return runs.empty() ? 0 : runs.back().lastFrame; }

    // Frames count from 1 to `length`.
    double at(int frame) const;

    void appendConstant(int frames, double value);
    void append(std::vector<double> values);

    // Keeps the memory for the next frames.
    void clear();

    bool isAnimated = false;
    double finishCheck = 0; // the sum of all changes asked for

private:
    struct Run {
        int lastFrame = 0;
        double constant = 0;
        std::vector<double> values;
    };

    std::vector<Run> runs;
};

class FrameTween {
public:
    struct Tracks {
        TweenTrack x, y, rotation;        // a change for each frame
        TweenTrack xScale, yScale, alpha; // a value for each frame
    };

    FrameTween(int tableFramesPerSecond, const TweenSegment& segment);

    // Each property's new frames follow that property's earlier ones.
    FrameTween& append(const TweenSegment& segment);

    // Starts over with one segment, in the memory of the last frames when no copy shares them.
    FrameTween& rebuild(const TweenSegment& segment);

    const Tracks& values() const { return *tracks; }
    double totFrames() const { return length; }

private:
    int tableFramesPerSecond;
    std::shared_ptr<Tracks> tracks;
    double length = 0;
};

} // namespace tombrelle
