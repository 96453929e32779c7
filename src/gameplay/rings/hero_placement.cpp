/*
 * Tracks the ring under the hero and settles what each landing brings. Both placeAtStart and jump
 * set the hero's angle, move it with arriveOn and then call testLanding, which colours the pieces
 * and collects what lies on the touched one. The result stays in withinPlatform until report
 * passes it on. Removal of the hero's ring comes in two steps, and during a run the second one
 * ends the game.
 */
#include "gameplay/rings/hero_placement.hpp"

#include "core/events/board_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

// The hero halves the way it is told. This much more lets its slide start on the ring it left.
constexpr double slideAllowance = 160;

} // namespace

HeroPlacement::HeroPlacement(const FieldContext& context, FieldState& field, RingColors& colors,
                             FieldPowerups& powerups)
    : context(context), events(context.toolkit.engine.events), field(field), colors(colors), powerups(powerups) {}

void HeroPlacement::placeAtStart(int ringNumber, const CharacterDefinition& characterInPlay) {
    character = &characterInPlay;
    afterJump = false;
    dottedRingsRemoved = 0;
    jumpedFrom.reset();

    // The ring must be live, as the result of find is used unchecked.
    Ring& ring = *field.rings.find(ringNumber);
    RingPiece& piece = *ring.pieces()[ring.layout.startPiece(withinOneTurn(-ring.rotation))];
    // The pickup goes before testLanding runs, or the hero would collect it without having jumped.
    piece.removePickup();
    field.heroAngle = -piece.span.center();
    arriveOn(ring);
    testLanding();
}

std::optional<Landing> HeroPlacement::jump() {
    Ring* const target = field.rings.find(field.heroRing + 1);
    if (!target || !standingOn || !standingOn->canBeJumpedFrom())
        return std::nullopt;

    // landOn reads this flag to let an indicator burst, so it is set before testLanding. The next
    // report clears it.
    afterJump = true;
    jumpedFrom = standingOn;
    // This keeps the hero's angle in the field unchanged. With rotations of 30 and 100 and a
    // heroAngle of -10, the hero is at 40 before the jump; the new heroAngle is 60, and 100 - 60
    // is 40 again.
    field.heroAngle += target->rotation - jumpedFrom->rotation;
    arriveOn(*target);
    // Asked before testLanding, because a powerup collected there could change the booster's
    // state.
    const bool boosterEnded = powerups.booster.endsWithThisLanding();
    testLanding();
    return Landing{.landed = withinPlatform, .boosterEnded = boosterEnded};
}

void HeroPlacement::report() {
    if (!standingOn)
        return;
    const double line = standingOn->standingLine();
    const double angle = standingOn->rotation - field.heroAngle;
    const Point place = pointOnRing(line, angle);

    std::optional<double> yCam;
    // Only the first report after a jump carries yCam. With standing lines at -200 and -300 and a
    // scale of 0.5, it is 100 / 0.5 + 160 = 360. The exchange comes first, so the flag is cleared
    // even if the old ring has gone.
    if (std::exchange(afterJump, false) && jumpedFrom)
        yCam = (jumpedFrom->standingLine() - line) / jumpedFrom->pieceScale() + slideAllowance;
    events.dispatch(eventTypeRepositionHero, {.x = place.x,
                                              .y = place.y,
                                              .yCam = yCam,
                                              .rotation = angle,
                                              .scale = standingOn->pieceScale(),
                                              .withinPlatform = withinPlatform});
}

void HeroPlacement::noteRemoval(const Ring& ring) {
    if (&ring != standingOn.get())
        return;
    // Behind the menu the hero simply loses its ring and report falls silent. During a run it
    // stays, since a jump is still possible for a short time.
    if (field.mainMenuShown)
        standingOn.reset();
    else
        events.dispatch(eventTypeSoundGameOver);
}

void HeroPlacement::noteRingGone(const Ring& ring) {
    if (&ring != standingOn.get() || field.mainMenuShown)
        return;
    events.dispatch(eventTypeRepositionHero, {.withinPlatform = false, .ringRemoved = true});
    events.dispatch(eventTypeGameOver, {.ringRemoved = true});
}

void HeroPlacement::arriveOn(Ring& ring) {
    standingOn = ring;
    field.heroRing = ring.ringNumber;
}

// Every piece is coloured, touched or not, so the loop does not stop at a hit. After a miss, the
// glow stays on the ring the hero left.
void HeroPlacement::testLanding() {
    const double angle = withinOneTurn(-field.heroAngle);
    withinPlatform = false;
    for (RingPiece* piece : standingOn->pieces()) {
        const bool touched = piece->span.holds(angle);
        colors.applyCharacterColors(*character, *piece, touched);
        if (touched)
            landOn(*piece);
    }
    if (!withinPlatform)
        return;
    standingOn->placeGlowRing();
    if (jumpedFrom)
        jumpedFrom->removeGlowRing();
}

void HeroPlacement::landOn(RingPiece& piece) {
    withinPlatform = true;
    if (context.runFlags.scoreMultiplicate)
        piece.doScoreMultiplierEffect();
    if (Collectible* pickup = piece.pickup())
        collect(*pickup, piece);

    // At a start, an indicator is only what is left of the last run.
    if (ScoreIndicator* indicator = standingOn->scoreIndicator(); indicator && afterJump) {
        events.dispatch(eventTypeSoundPassDottedRing, {.variant = ++dottedRingsRemoved});
        indicator->burst();
    }
}

void HeroPlacement::collect(Collectible& pickup, const RingPiece& piece) {
    pickup.collect();
    if (!pickup.isPowerup()) {
        events.dispatch(eventTypeCurrencyCollected);
        return;
    }

    const PowerupId id = pickup.powerup->id;
    powerups.activatePowerup(id, piece);
    context.runFlags.powerupJustActivated = true;
    events.dispatch(eventTypeUsePowerUp, {.powerup = id, .value = 1});
    // The first powerup ever collected sets both keys; later ones find powerupsEnabled set and
    // leave them alone.
    if (!context.player.getValue(keys::powerupsEnabled)) {
        context.player.setValue(keys::powerupsEnabled, true, doNotWriteToFile);
        context.player.setValue(keys::powerupsJustEnabled, true, doNotWriteToFile);
    }
}

} // namespace tombrelle
