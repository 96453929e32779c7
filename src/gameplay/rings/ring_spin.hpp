// Keeps one ring turning, and eases its speed when the field changes between menu, run, booster and slow motion.
#pragma once

#include "gameplay/rings/field_context.hpp"
#include "gameplay/rings/field_state.hpp"
#include "gameplay/rings/ring_pace.hpp"
#include "presentation/tweens/tweener.hpp"

#include <array>

namespace tombrelle {

struct SpinCharacter {
    int direction = 1; // 1 is clockwise
    int speedOffset = 0;
};

class RingSpin {
public:
    // The scope is for the spin alone.
    RingSpin(const FieldContext& context, const FieldState& field, DisplayObject& ring, Scope& scope,
             SpinCharacter character);

    const SpinCharacter character;

    // Turns at the field's present pace, from this frame on.
    void startRingRotation();

    // The same, but eases into a mode that has changed since.
    void updateRingRotation();

    // A booster's ring stands still, or makes one given turn, and ignores the two calls above until it is released.
    void hold();
    void holdAfterTurn(double turn, double delay);
    void release() { held = false; }
    void speedUpAfterBooster() { inPowerupBoosterMode = true; }

    // The last spin, down into the core.
    void startFinalSpin();

private:
    void stopRingRotation();
    double rotationTime(TurnMode mode) const;
    TurnMode presentMode() const;
    void sweep(double time);
    const FrameTween& sweepTable(double time);
    void slowDown(double factor, double fadeTime, double fadeDelay);
    void speedUp(double fromSpeed, double factor, double fadeTime);

    const FieldContext& context;
    const FieldState& field;
    DisplayObject& ring;
    Scope& scope;
    Tweener tweener;

    // The tables of the last two sweeps. A new pace is built into the one that is not playing, so that a ring that
    // starts another turn does not allocate.
    struct SweepTable {
        std::optional<FrameTween> frames;
        double time = 0;
    };
    std::array<SweepTable, 2> sweepTables;
    std::size_t lastSweepTable = 0;

    bool held = false;
    bool inMenuRotationMode = false;
    bool inPowerupBoosterMode = false;
    bool slowmotionRotationMode = false;
};

} // namespace tombrelle
