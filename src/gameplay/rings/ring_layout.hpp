// The pieces and gaps of one ring, in the ring's own angles: clockwise from the top, before it has turned.
#pragma once

#include "engine/random.hpp"

#include <vector>

namespace tombrelle {

struct PieceSpan {
    double start = 0;
    double end = 0;

    double spread() const { return end - start; }
    double center() const { return (start + end) / 2; }

    // The landing test. Both edges count.
    bool holds(double angle) const { return start <= angle && angle <= end; }
};

class RingLayout {
public:
    // Spaces the pieces by equal whole degrees. The gap that closes the circle takes what is left.
    explicit RingLayout(const std::vector<int>& spreads);

    int size() const { return static_cast<int>(pieces.size()); }
    const PieceSpan& operator[](int piece) const { return pieces[piece]; }

    // The middle of the gap before a piece. It is negative for the first one.
    double gapBefore(int piece) const { return pieces[piece].start - gapBetween / 2; }

    // The angle from that middle to the nearer of the two pieces beside it.
    double roomInGapBefore(int piece) const;

    // Where a run begins: the piece at the angle, or the one before the gap there.
    int startPiece(double angle) const;

private:
    std::vector<PieceSpan> pieces;
    double gapBetween = 0;
};

// How many degrees of a new ring are meant to be pieces.
double angleToFill(int landings);

// Draws pieces of 20, 30 and 40 degrees until no more fit.
std::vector<int> drawSpreads(double angle, Random& random);

int starsOnRing(int ringNumber);

} // namespace tombrelle
