/*
 * Decides how much of a ring is filled, draws piece widths for that angle, and spaces them around
 * the circle. `angleToFill` feeds `drawSpreads`, whose result `RingLayout` turns into spans with
 * gaps.
 */
#include "gameplay/rings/ring_layout.hpp"

#include "core/properties/gameplay.hpp"
#include "core/properties/ring_marks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tombrelle {
namespace {

using namespace properties;

constexpr std::array pieceSpreads{20, 30, 40};

// The count is lowest when the smallest fill is made up of the widest pieces alone.
constexpr int fewestPieces = static_cast<int>(minimumAngleToFill) / pieceSpreads.back();
static_assert(currencyOnRing <= fewestPieces, "each star needs a piece of its own");
static_assert(scoreIndicatorsAmount <= fewestPieces, "each label needs a gap of its own");

} // namespace

// Seven pieces that fill 250 degrees leave 110, or 15.7 each, so six gaps get 16 and the closing
// one 14.
RingLayout::RingLayout(const std::vector<int>& spreads)
    : gapBetween(std::round((360.0 - std::reduce(spreads.begin(), spreads.end())) / std::ssize(spreads))) {
    double start = 0;
    for (const int spread : spreads) {
        pieces.push_back({start, start + spread});
        start += spread + gapBetween;
    }
}

double RingLayout::roomInGapBefore(int piece) const {
    // Before the first piece lies the closing gap, so the last end is moved back a full turn. With
    // gaps of 16 and a closing one of 14, the room there is 6 instead of 8.
    const double previousEnd = piece > 0 ? pieces[piece - 1].end : pieces.back().end - 360;
    return std::min(gapBetween / 2, gapBefore(piece) - previousEnd);
}

int RingLayout::startPiece(double angle) const {
    // Going backwards, the first start below the angle belongs to the nearest piece before it.
    for (int piece = size() - 1; piece >= 0; --piece) {
        if (angle == pieces[piece].start || angle == pieces[piece].end)
            break;
        if (angle > pieces[piece].start)
            return piece;
    }
    return 0;
}

// The fill falls for `steps` landings, then climbs back for as many. With a spread of 100 and
// intervals of 10, landing 3 lies 30 below the top and landing 13 lies 70 below it.
double angleToFill(int landings) {
    constexpr double spread = startingAngleToFill - minimumAngleToFill;
    const int steps = static_cast<int>(std::ceil(spread / angleIntervalEveryScore));
    const double along = spread / steps * (landings % steps);
    const bool climbing = landings / steps % 2 == 1;
    return startingAngleToFill + angleToFillTolerance - (climbing ? spread - along : along);
}

std::vector<int> drawSpreads(double angle, Random& random) {
    if (debugEnableWholeFilledRings)
        return std::vector(360 / pieceSpreads.back(), pieceSpreads.back());

    std::vector<int> spreads;
    // At least the narrowest piece fits on each pass, so `fitting` is 1 or more.
    while (angle >= std::max<double>(2 * angleToFillTolerance, pieceSpreads.front())) {
        // The count serves as an index limit, which relies on ascending widths: 35 degrees left
        // allows 20 or 30.
        const auto fitting = std::ranges::count_if(pieceSpreads, [&](int spread) { return spread <= angle; });
        spreads.push_back(pieceSpreads[random.upTo(static_cast<int>(fitting)) - 1]);
        angle -= spreads.back();
    }
    return spreads;
}

// If the interval were 5, rings 4, 9 and 14 would carry stars.
int starsOnRing(int ringNumber) {
    return ringNumber > 2 && (ringNumber + 1) % currencyEveryXRings == 0 ? currencyOnRing : 0;
}

} // namespace tombrelle
