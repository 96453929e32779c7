// Moves the field as a whole: the inner ring sinks at a steady pace, and all others keep their distance from it.
#pragma once

#include "gameplay/rings/field_context.hpp"
#include "gameplay/rings/field_state.hpp"
#include "gameplay/rings/ring_pace.hpp"

namespace tombrelle {

class RingMotion {
public:
    RingMotion(const FieldContext& context, const FieldState& field) : runFlags(context.runFlags), field(field) {}

    // One frame of sinking.
    void step();

    // Whether the core is due to take the inner ring.
    bool hasReachedCore() const;

    // Gives the inner ring a pace unless it has one, or works its pace out anew from where it is now.
    void startShrinking();
    void updateShrinking();

    void updateRotation();

    // After a game over the inner rings rush into the core. Each one that arrives there may end the hurry.
    void startGameOverFastForward();
    void noteArrivalAtCore();

    double innerRingNumber() const;

private:
    SinkMode sinkMode() const;
    bool boosterWaitsOnInnerRing() const;

    RunFlags& runFlags;
    const FieldState& field;
    bool endOnSecondRingFromCenter = false;
};

} // namespace tombrelle
