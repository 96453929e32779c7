// The booster's way outward: its rings turn one after the other until a piece of each waits above the hero.
#pragma once

#include "engine/loop/scope.hpp"
#include "gameplay/rings/field_context.hpp"
#include "gameplay/rings/field_state.hpp"

namespace tombrelle {

class BoosterPath {
public:
    BoosterPath(const FieldContext& context, const FieldState& field);

    // `onEnded` is called on `reenableBoosters`, or at once when a game over cuts the way short.
    void start(int jumps, Callback onEnded);

    // For every new ring. One that lies on the way is turned into place.
    void takeNewRing(Ring& ring);

    // Asked at every jump. On the last ring it lets the rings go.
    bool endsWithThisLanding();

private:
    void alignAtStep(Ring& ring, int step);
    void align(Ring& ring, double delay) const;
    void releaseRings();
    void end(const Callback& onEnded);

    const FieldState& field;
    RunFlags& runFlags;
    Dispatcher& events;
    Scope running;
    double heroFieldAngle = 0;
    double lastPowerupRotationStart = 0;
};

} // namespace tombrelle
