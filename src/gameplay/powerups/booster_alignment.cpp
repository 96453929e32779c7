/*
 * Picks a piece about half a turn away from the hero's line and returns the turn that brings its
 * centre there.
 */
#include "gameplay/powerups/booster_alignment.hpp"

#include "engine/geometry.hpp"

#include <cmath>

namespace tombrelle {
namespace {

int pieceOpposite(const RingLayout& layout, int direction, double angle) {
    const int last = direction > 0 ? layout.size() - 1 : 0;
    // The loop stops short of the last piece, which is the answer when no earlier one fits. A ring
    // of one piece skips it altogether.
    for (int piece = layout.size() - 1 - last; piece != last; piece += direction) {
        const double opposite = withinOneTurn(angle - layout[piece].spread() / 2 + 180);
        const double gap = std::abs(layout.gapBefore(piece));
        if (direction > 0 ? opposite < gap : gap < opposite)
            return piece;
    }
    return last;
}

} // namespace

double turnToAlign(const RingLayout& layout, int direction, double angle) {
    const double turn = angle - layout[pieceOpposite(layout, direction, angle)].center();
    // For an angle of 30 and a centre at 200 the plain difference is -170. Direction 1 makes it
    // 190, direction -1 leaves -170.
    return direction * withinOneTurn(direction * turn);
}

} // namespace tombrelle
