/*
 * Keeps running extremes over the frames of a run: least margins, and the largest pan and jolt of
 * the field's origin. Skipped frames would merge several moves into one.
 */
#include "playtest/framing_meter.hpp"

#include "gameplay/board/main_board.hpp"

#include <glm/geometric.hpp>

namespace tombrelle {
namespace {

// Distance to the nearest edge, negative outside: a point 5 beyond the left edge gives -5.
double marginOf(Point point, const Bounds& screen) {
    return std::min({point.x - screen.xMin, screen.xMax - point.x, point.y - screen.yMin, screen.yMax - point.y});
}

} // namespace

void FramingMeter::watch(const MainBoard& board, const Screen& screen) {
    const RingField& field = board.field();
    const Hero& hero = *board.state().hero;
    heroMargin = std::min(heroMargin, marginOf(hero.localToContent({0, hero.jumpOffset()}), screen.bounds()));

    // In mid-jump the hero already belongs to the ring it is jumping to.
    const Ring* const target = field.state().rings.find(field.state().heroRing + (hero.isJumping() ? 0 : 1));
    // With no such ring on the field, `targetMargin` stays as it was.
    if (target) {
        const Point spot = field.localToContent(pointOnRing(target->standingLine(), hero.rotation));
        targetMargin = std::min(targetMargin, marginOf(spot, screen.bounds()));
    }

    const Point place = field.localToContent();
    if (lastPlace) {
        const Point move = place - *lastPlace;
        fastestPan = std::max(fastestPan, glm::length(move));
        // The first move is compared with itself and gives no jolt. Moves of 4 and then 10 the
        // same way give 6.
        hardestJolt = std::max(hardestJolt, glm::length(move - lastMove.value_or(move)));
        lastMove = move;
    }
    lastPlace = place;
}

} // namespace tombrelle
