/*
 * Steps the playing tweeners on each frame event, taking turns at half rate, and finishes the
 * ended ones after the walk. An entry pairs a pointer with a watch that runs out when the tweener
 * stops, restarts or is destroyed.
 */
#include "presentation/tweens/tween_engine.hpp"

#include "presentation/tweens/tweener.hpp"

namespace tombrelle {

TweenEngine::TweenEngine(EventLoop& loop, Rate rate) : scope(loop), rate(rate) {
    scope.listen(enterFrame, [this] { step(); });
}

FrameTween TweenEngine::newTween(const TweenSegment& segment) const {
    return {rate == Rate::full ? framesPerSecond : framesPerSecond / 2, segment};
}

void TweenEngine::step() {
    // The watch is asked first, as the pointer may dangle once it has run out.
    const auto hasLeft = [](const Entry& entry) { return !entry.playing || !entry.tweener->isPlaying(); };
    std::erase_if(registered, hasLeft);
    unregister.reserve(registered.size());
    evenTurn = !evenTurn;

    // Callbacks may append to the list meanwhile, so it is walked by position.
    for (std::size_t position = registered.size(); position > 0; --position) {
        const bool isItsTurn = rate == Rate::full || (position % 2 == 0) == evenTurn;
        if (!isItsTurn || hasLeft(registered[position - 1]))
            continue;
        if (registered[position - 1].tweener->stepTweenObject())
            unregister.push_back(registered[position - 1]);
    }

    // Popping from the back finishes the earliest registered first. A callback here may stop a
    // tweener still waiting, hence the second check.
    for (; !unregister.empty(); unregister.pop_back())
        if (!hasLeft(unregister.back()))
            unregister.back().tweener->finishTween();
}

} // namespace tombrelle
