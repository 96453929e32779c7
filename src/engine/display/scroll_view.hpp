// A window onto taller content that is dragged up and down, glides on when flicked and bounces at its ends.
#pragma once

#include "engine/display/actor.hpp"
#include "engine/display/scroll_motion.hpp"

namespace tombrelle {

class Engine;
class TouchRouter;

struct ScrollViewOptions {
    Size size;
    double topPadding = 0;
    double bottomPadding = 0;
};

// Its origin is the middle of the window's top edge.
class ScrollView : public Actor {
public:
    ScrollView(Engine& engine, const ScrollViewOptions& options);

    // Fill it from y = 0 downward, around x = 0.
    Group& content() { return scrolled; }

    // 0 at the start of the list, negative further down it, and positive while its top is pulled down.
    double offset() const { return motion.offset(); }

    Bounds localBounds() const override { return window; }

private:
    Bounds boundsUnder(const Transform& transform) const override { return transformed(transform, window); }
    Bounds drawnBoundsUnder(const Transform& transform) const override { return boundsUnder(transform); }

    void touch(const Touch& touch);
    void placeContent() { scrolled.y = options.topPadding + motion.offset(); }
    double scrollRange() const;

    TouchRouter& touches;
    ScrollViewOptions options;
    Bounds window;
    Group& scrolled;
    ScrollMotion motion;
    std::optional<int> finger;
};

} // namespace tombrelle
