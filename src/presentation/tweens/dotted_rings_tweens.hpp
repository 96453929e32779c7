// The burst of a ring of dots. Its shape is drawn once, so every burst of one launch looks the same.
#pragma once

#include "engine/random.hpp"
#include "presentation/tweens/tweener.hpp"

#include <list>

namespace tombrelle {

class DottedRingsTweens {
public:
    static constexpr int numberOfTransitions = 20;

    DottedRingsTweens(TweenEngine& engine, Random& random);

    // Fades the ring while its dots fly outward. They all stay where that leaves them.
    void burst(DisplayObject& ring, const std::vector<Handle<DisplayObject>>& dots);

private:
    TweenEngine& engine;
    FrameTween transitionAlpha;
    std::vector<FrameTween> transitions;
    std::list<Tweener> tweeners;
};

} // namespace tombrelle
