/*
 * Traces the outline corner by corner as one arc each; the straight sides come from joining the
 * end of one arc to the start of the next.
 */
#include "host/dialogs/dialog_style.hpp"

namespace tombrelle {

std::vector<Point> roundedRectangle(Size size, double radius) {
    constexpr int stepsPerCorner = 10;
    // The distance from the middle to an arc's centre: 540 by 200 with radius 28 gives 242 and 72.
    const Point reach{size.width / 2 - radius, size.height / 2 - radius};

    std::vector<Point> outline;
    double cornerAngle = 0;
    for (const Point& side : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
        for (int step = 0; step <= stepsPerCorner; ++step)
            outline.push_back(side * reach + polar(cornerAngle + 90.0 * step / stepsPerCorner, radius));
        cornerAngle += 90;
    }
    return outline;
}

} // namespace tombrelle
