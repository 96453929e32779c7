// Builds the next ring on the outside: its pieces, its colour, its pickups and its score indicator.
#pragma once

#include "gameplay/rings/ring.hpp"
#include "gameplay/rings/ring_colors.hpp"

namespace tombrelle {

class RingBuilder {
public:
    RingBuilder(const FieldContext& context, FieldState& field, RingColors& colors, Group& platformsGroup);

    Ring& generateRing();

    // At every start, also after a revive.
    void readMarkedScores();

private:
    SpinCharacter nextSpin();
    const PowerupDefinition* drawPowerup(int ringNumber);
    void placePickups(const Ring& ring);
    void placeScoreIndicator(Ring& ring) const;

    const FieldContext& context;
    FieldState& field;
    RingColors& colors;
    Group& platformsGroup;
    Random random;
    MarkedScores markedScores;
    int rotationDirection = -1;
};

} // namespace tombrelle
