// The play area. It is built once and never stops: behind the menu it drifts, and each run takes it as it finds it.
#pragma once

#include "gameplay/rings/framing_progress.hpp"
#include "gameplay/rings/hero_placement.hpp"
#include "gameplay/rings/ring_builder.hpp"
#include "gameplay/rings/ring_motion.hpp"

namespace tombrelle {

// Its origin is the centre of the core.
class RingField : public Actor {
public:
    explicit RingField(const FieldContext& fieldContext);

    const FieldState& state() const { return field; }
    const HeroPlacement& hero() const { return placement; }

    // Begins a run, or goes on with a revived one: the rings are numbered from the score on.
    void restartPlatforms(int score);
    void placeHeroAtStart(const CharacterDefinition& character);

    // One jump outward. There is no answer when the hero has no ring to jump from.
    std::optional<Landing> placeHero();

    // Brings the pace up to date once a landing has been counted.
    void updateRingRotationParams();

    // A game over, and a little later the rush of the inner rings, which `eventTypeEnterFrameFinalizeBoard` follows.
    void inMenuModeStart();
    void inMenuModeAnimationStart();

private:
    enum class Replacement { whenShort, onlyForHero };

    void step();
    void generateRing();
    void removeInnerRing(Replacement replacement);
    void keepRingsAroundHero();
    bool heroNeedsRing() const;

    FieldContext context;
    FieldState field;
    RingColors colors;
    RingBuilder builder;
    RingMotion motion;
    FieldPowerups powerups;
    HeroPlacement placement;
    FramingProgress framing;
};

} // namespace tombrelle
