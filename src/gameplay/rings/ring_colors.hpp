// Keeps the rings' hues and the theme's hue in step, and lets the character in play recolour pieces.
#pragma once

#include "engine/loop/scope.hpp"
#include "gameplay/rings/field_context.hpp"
#include "gameplay/rings/field_state.hpp"

namespace tombrelle {

class RingPiece;
class Theme;
struct CharacterDefinition;
struct DeltaChangeHue;

class RingColors {
public:
    RingColors(const FieldContext& context, const FieldState& field);

    // The hue of a ring about to be built. In a run each ring moves the whole theme on.
    double nextRingHue();

    // Behind the menu, new rings run ahead of the theme. Each removal books that as a debt, paid as the hue drifts.
    void noteRemoval();

    // For each piece of the ring that the hero arrives on.
    void applyCharacterColors(const CharacterDefinition& character, RingPiece& piece, bool touched);

private:
    void deltaChangeHue(const DeltaChangeHue& change);
    void setHueFrom(const Ring& ring);
    void toggleHueAnimation(bool enable);
    void animateSpeedupHUE(double leadPerRing);
    void recolor(Ring& ring, double hue);

    const FieldState& field;
    Theme& theme;
    Scope scope;
    Timer hueRace;
    std::size_t allPlatformsCurrentColor = 0;
    std::size_t touchedPlatformColor = 0;
};

} // namespace tombrelle
