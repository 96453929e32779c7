/*
 * Builds one fade and a set of fly-outs in the constructor, then plays them on whatever ring and
 * dots `burst` is given. The tweeners made there are kept until a later burst finds them finished.
 */
#include "presentation/tweens/dotted_rings_tweens.hpp"

#include "core/properties/ring_marks.hpp"

namespace tombrelle {
namespace {

constexpr double degreesBetweenDirections = 20;

TweenSegment drawMoveOut(int index, Random& random) {
    // Distances lie between 200 and 1000. Index 18 points the same way as index 0, as 18 * 20
    // makes a full circle.
    const Point way = polar(degreesBetweenDirections * index, 600 + random.between(-400, 400));
    const double turn = random.between(500, 1000);
    return {.x = way.x,
            .y = way.y,
            .rotation = index % 2 == 0 ? turn : -turn,
            .xScale = 2,
            .yScale = 2,
            .time = properties::dottedRingElementMoveOutTimer,
            .delay = properties::dottedRingElementMoveOutDelay,
            .ease = TweenEase::outQuad};
}

} // namespace

DottedRingsTweens::DottedRingsTweens(TweenEngine& engine, Random& random)
    : engine(engine), transitionAlpha(engine.newTween({.alpha = 0,
                                                       .time = properties::dottedRingElementFadeTimer,
                                                       .delay = properties::dottedRingElementFadeDelay})) {
    for (int index = 0; index < numberOfTransitions; ++index)
        transitions.push_back(engine.newTween(drawMoveOut(index, random)));
}

void DottedRingsTweens::burst(DisplayObject& ring, const std::vector<Handle<DisplayObject>>& dots) {
    // The engine holds plain pointers to playing tweeners, so they live in a list, whose elements
    // never move. Earlier bursts play on.
    tweeners.remove_if([](const Tweener& tweener) { return !tweener.isPlaying(); });
    tweeners.emplace_back(engine, ring).play(transitionAlpha);
    // An empty handle is skipped but still counted, so the other dots keep their transitions.
    for (std::size_t index = 0; index < dots.size(); ++index)
        if (dots[index])
            tweeners.emplace_back(engine, *dots[index]).play(transitions[index % transitions.size()]);
}

} // namespace tombrelle
