// The entrance and exit of a screen whose parts come and go one after another.
#pragma once

#include "presentation/motion/moves.hpp"

namespace tombrelle {

class Stagger {
public:
    static constexpr double moveTime = 300;
    static constexpr double stepTime = 50;

    // How many steps a part waits before it comes in and before it goes out.
    struct Turn {
        int in = 0;
        int out = 0;
        Ease easeIn = Ease::outQuad;
        Ease easeOut = Ease::inQuad;
    };

    struct Path {
        Point from;
        Point rest;
        std::optional<Point> exit; // when it does not leave the way it came
    };

    // Each of these puts the part out of sight at once. A part that is removed later drops out by itself.
    void slide(DisplayObject& part, const Path& path, Turn turn);
    void fade(DisplayObject& part, Turn turn, double alpha = 1);
    void grow(DisplayObject& part, Turn turn); // and fades

    void moveIn(Scope& scope, Callback onEnded);
    void moveOut(Scope& scope, Callback onEnded);

private:
    struct Pose {
        std::optional<Point> position;
        std::optional<double> scale;
        std::optional<double> alpha;

        void put(DisplayObject& object) const;
        Motion motion(int steps, Ease ease) const;
    };

    struct Part {
        Handle<DisplayObject> object;
        Pose before;
        Pose shown;
        Pose after;
        Turn turn;
    };

    void add(Part part);

    std::vector<Part> parts;
};

} // namespace tombrelle
