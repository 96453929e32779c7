// Builds frame tweens and steps the objects that play them.
#pragma once

#include "engine/loop/scope.hpp"
#include "presentation/tweens/frame_tween.hpp"

namespace tombrelle {

class Tweener;

class TweenEngine {
public:
    // At half rate the tables hold half as many frames, and the objects take turns at being stepped.
    enum class Rate { full, half };

    TweenEngine(EventLoop& loop, Rate rate);

    FrameTween newTween(const TweenSegment& segment) const;

private:
    friend class Tweener;

    struct Entry {
        Watch playing;
        Tweener* tweener = nullptr;
    };

    void step();

    Scope scope;
    Rate rate;
    bool evenTurn = false;
    std::vector<Entry> registered;
    std::vector<Entry> unregister;
};

} // namespace tombrelle
