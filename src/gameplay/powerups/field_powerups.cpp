/*
 * Applies a collected power-up to the ring field and undoes it at its end. activatePowerup clears
 * the power-ups still lying about, bars new ones, and leaves the ending to the handler or, for the
 * booster, to the booster path. Either one finishes through the same callback into
 * deactivatePowerupMode, which lets power-ups spawn again.
 */
#include "gameplay/powerups/field_powerups.hpp"

#include "core/events/run_events.hpp"
#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "gameplay/rings/ring.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

template <typename Visitor>
void forEachPiece(const LiveRings& rings, const Visitor& visit) {
    for (const Ring* ring : rings)
        for (RingPiece* piece : ring->pieces())
            visit(*piece);
}

} // namespace

FieldPowerups::FieldPowerups(const FieldContext& context, FieldState& field)
    : booster(context, field), context(context), field(field), handler(context.toolkit.engine, context.runFlags) {}

void FieldPowerups::activatePowerup(PowerupId id, const RingPiece& heroPlatform) {
    field.powerupTaken = true;
    field.powerupSpawnForbidden = true;
    removeAllPowerups();
    context.toolkit.engine.events.dispatch(eventTypeBoosterUsed, {.powerup = id});

    // A power-up forced for development may still be locked.
    const double value = context.player.powerups[id].valueAt(std::max(context.player.powerupLevel(id), 1));
    // The id is captured by value because the callback runs long after this method has returned.
    const Callback deactivate = [this, id] { deactivatePowerupMode(id); };
    // For the booster the handler sets flags and plays the sound but drops the callback, so
    // deactivation comes from the booster path alone.
    handler.activatePowerup(id, value, deactivate);
    if (id == PowerupId::booster)
        booster.start(static_cast<int>(value), deactivate);
    else if (id == PowerupId::starFest)
        startStarFest(heroPlatform);
}

void FieldPowerups::removeAllPowerups() const {
    forEachPiece(field.rings, [](RingPiece& piece) {
        if (piece.pickup() && piece.pickup()->isPowerup())
            piece.removePickup();
    });
}

void FieldPowerups::startStarFest(const RingPiece& heroPlatform) const {
    // The hero's piece is recognised by its address. The others lose what they carry before they
    // get a star, so a plain star gives way to a star-fest one.
    forEachPiece(field.rings, [&](RingPiece& piece) {
        if (&piece == &heroPlatform)
            return;
        piece.removePickup();
        piece.addPickup(context.player, StarKind::starfest).growIn();
    });
}

void FieldPowerups::deactivatePowerupMode(PowerupId id) {
    // The handler has already done this for the timed power-ups, but for the booster this is the
    // only reset.
    context.runFlags.activePowerup.reset();
    field.powerupSpawnForbidden = false;
    if (id == PowerupId::starFest)
        forEachPiece(field.rings, [](RingPiece& piece) { piece.removePickup(); });
}

} // namespace tombrelle
