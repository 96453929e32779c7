// The hero as the ring field knows it: which ring it stands on, where it lands, and what it finds there.
#pragma once

#include "gameplay/powerups/field_powerups.hpp"
#include "gameplay/rings/ring.hpp"
#include "gameplay/rings/ring_colors.hpp"

namespace tombrelle {

struct Landing {
    bool landed = false;
    bool boosterEnded = false;
};

class HeroPlacement {
public:
    HeroPlacement(const FieldContext& context, FieldState& field, RingColors& colors, FieldPowerups& powerups);

    // On the middle of the piece at the top of the ring.
    void placeAtStart(int ringNumber, const CharacterDefinition& characterInPlay);

    // Straight outward by one ring. Nothing happens when the hero's ring has all but gone.
    std::optional<Landing> jump();

    // Tells the hero where it stands, once in every frame.
    void report();
    bool hasUnreportedJump() const { return afterJump; }

    // The two moments of a ring's removal. They end the run when the hero stays on that ring.
    void noteRemoval(const Ring& ring);
    void noteRingGone(const Ring& ring);

    // Null before the first run, and once the ring is gone.
    const Ring* ring() const { return standingOn.get(); }

private:
    void arriveOn(Ring& ring);
    void testLanding();
    void landOn(RingPiece& piece);
    void collect(Collectible& pickup, const RingPiece& piece);

    const FieldContext& context;
    Dispatcher& events;
    FieldState& field;
    RingColors& colors;
    FieldPowerups& powerups;

    const CharacterDefinition* character = nullptr;
    Handle<Ring> standingOn;
    Handle<Ring> jumpedFrom;
    bool afterJump = false;
    bool withinPlatform = false;
    int dottedRingsRemoved = 0;
};

} // namespace tombrelle
