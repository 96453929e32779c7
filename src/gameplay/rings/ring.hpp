// One ring of pieces around the core, from its fade-in at the outside to its fall into the core.
#pragma once

#include "gameplay/rings/ring_piece.hpp"
#include "gameplay/rings/ring_spin.hpp"
#include "gameplay/rings/score_indicator.hpp"

namespace tombrelle {

class Ring : public Actor {
public:
    Ring(const FieldContext& context, const FieldState& field, RingLayout layout, SpinCharacter spinCharacter);

    int ringNumber = 0;
    const RingLayout layout;
    RingSpin spin;

    double currentHue = 0;
    double hueToRedistribute = 0; // how far it ran ahead of the theme's hue behind the menu

    // What the radius gains in each frame, once this is the inner ring and its pace has been worked out.
    std::optional<double> shrinkStep;

    // In the order of the layout.
    const std::vector<RingPiece*>& pieces() const { return singlePlatforms; }

    double radius() const { return signedRadius; }
    void setRadius(double radius);
    double pieceScale() const { return singlePlatforms.front()->xScale; }

    // The signed radius on which pickups and the hero stand.
    double standingLine() const { return signedRadius + standingDepth * pieceScale(); }

    void setHue(double hue);

    // Starts turning and fades in.
    void show();

    // The glow marks the hero's ring.
    void placeGlowRing();
    void removeGlowRing();

    void placeScoreIndicator(TextKey label);
    ScoreIndicator* scoreIndicator() const { return dottedRing.get(); }

    // Spins away into the core and fades. `onGone` is called just before the ring removes itself.
    void removeMe(Callback onGone);

    // Until shortly after its removal has begun.
    bool canBeJumpedFrom() const { return !markedToRemove || lastChance.isPending(); }

private:
    void fitMarks();

    const FieldContext& context;
    std::vector<RingPiece*> singlePlatforms;
    double signedRadius = 0;
    Handle<Image> glowRing;
    Handle<ScoreIndicator> dottedRing;
    Transition fadeTransition;
    bool markedToRemove = false;
    Timer lastChance;
};

} // namespace tombrelle
