/*
 * Creates new rings at the outside of the field and decides what lies on them. generateRing draws
 * a layout and a spin, sets radius and hue, and registers the ring before anything is placed on
 * it. Pickups and score indicators depend on the number given at registration, and in the tutorial
 * both are left out.
 */
#include "gameplay/rings/ring_builder.hpp"

#include "core/profile/player.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

using namespace properties;

RingBuilder::RingBuilder(const FieldContext& context, FieldState& field, RingColors& colors, Group& platformsGroup)
    : context(context), field(field), colors(colors), platformsGroup(platformsGroup),
      random(context.toolkit.engine.random.split()) {}

Ring& RingBuilder::generateRing() {
    LiveRings& rings = field.rings;
    const double radiusInside = rings.generatedRings() > 0 ? rings.outerRing().radius() : minimumRingSize;
    RingLayout layout(drawSpreads(angleToFill(field.currentScore), random));

    Ring& ring = platformsGroup.add<Ring>(context, field, std::move(layout), nextSpin());
    // Distances grow by a constant factor: with a base of 1.5, rings would follow at -100, -150
    // and -225. In an empty field the minimum size stands in for the ring inside.
    ring.setRadius(radiusInside * ringDistancePowerBase);
    ring.setHue(colors.nextRingHue());
    // Adding the ring gives it its number. Before this it is 0, and the checks below would take it
    // for a ring at the start. The hue is also set by now, which the indicator copies.
    rings.add(ring);
    if (!context.runFlags.tutorial) {
        placePickups(ring);
        placeScoreIndicator(ring);
    }
    ring.show();
    return ring;
}

void RingBuilder::readMarkedScores() {
    markedScores = MarkedScores::of(context.player);
}

// Returns the current direction and flips the stored one, so neighbouring rings turn opposite ways
// unless the debug switch is on.
SpinCharacter RingBuilder::nextSpin() {
    const int direction = rotationDirection;
    if (!debugDisableRingChangeDirection)
        rotationDirection = -direction;
    return {direction, random.between(-rotationRandomOffsetValue, rotationRandomOffsetValue)};
}

// Null means no powerup. The spawn chance has a level of its own, and at level 0 nothing appears,
// however many powerups are unlocked. A chance value of 0.25 would give about one ring in four.
const PowerupDefinition* RingBuilder::drawPowerup(int ringNumber) {
    if (field.powerupSpawnForbidden || ringNumber <= heroStartRing)
        return nullptr;

    const Player& player = context.player;
    std::vector<const PowerupDefinition*> unlocked;
    for (const PowerupId id : pickupPowerups)
        if (player.powerupLevel(id) > 0)
            unlocked.push_back(&player.powerups[id]);

    constexpr PowerupId chance = PowerupId::powerupSpawnChance;
    if (unlocked.empty() || player.powerupLevel(chance) == 0)
        return nullptr;
    return random.fraction() < player.powerups[chance].valueAt(player.powerupLevel(chance)) ? random.pick(unlocked)
                                                                                            : nullptr;
}

void RingBuilder::placePickups(const Ring& ring) {
    Player& player = context.player;
    // This is a copy, so erasing from it below leaves the ring's own pieces alone.
    std::vector<RingPiece*> bare = ring.pieces();
    // The first matching case wins, so a ring with a powerup gets no stars. A forced booster
    // covers every piece until a powerup has been taken.
    if (forceBooster != 0 && !field.powerupTaken && ring.ringNumber > heroStartRing) {
        for (RingPiece* piece : bare)
            piece->addPickup(player, player.powerups[static_cast<PowerupId>(forceBooster)]);
    } else if (const PowerupDefinition* powerup = drawPowerup(ring.ringNumber)) {
        random.pick(bare)->addPickup(player, *powerup);
    } else if (context.runFlags.starsEeverywhereee) {
        for (RingPiece* piece : bare)
            piece->addPickup(player, StarKind::starfest);
    } else {
        for (int star = 0; star < starsOnRing(ring.ringNumber); ++star) {
            RingPiece* const piece = random.pick(bare);
            piece->addPickup(player, StarKind::plain);
            // A piece that got a star leaves the choice, so two stars never share one.
            std::erase(bare, piece);
        }
    }
}

void RingBuilder::placeScoreIndicator(Ring& ring) const {
    if (field.mainMenuShown || ring.ringNumber <= defaultRingsAmount)
        return;
    // The difference is the number of jumps from the starting ring: if that is ring 2, ring 12 is
    // reached with the tenth landing.
    if (const std::optional<TextKey> label = markedScores.selectScoreIndicator(ring.ringNumber - heroStartRing))
        ring.placeScoreIndicator(*label);
}

} // namespace tombrelle
