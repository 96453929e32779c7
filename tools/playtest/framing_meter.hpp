// Watches how well the camera frames a run.
#pragma once

#include "engine/screen.hpp"

#include <optional>

namespace tombrelle {

class MainBoard;

// All in content units.
class FramingMeter {
public:
    // Once in every frame of a run.
    void watch(const MainBoard& board, const Screen& screen);

    // The least room there was between the screen's edge and the middle of the hero, or the spot it would jump to.
    double heroMargin = std::numeric_limits<double>::infinity();
    double targetMargin = std::numeric_limits<double>::infinity();

    // The most that the core moved, and changed its move, from one frame to the next.
    double fastestPan = 0;
    double hardestJolt = 0;

private:
    std::optional<Point> lastPlace;
    std::optional<Point> lastMove;
};

} // namespace tombrelle
