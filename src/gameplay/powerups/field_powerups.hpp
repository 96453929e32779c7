// What taking a power-up does to the ring field. One runs at a time: the others vanish, and none is laid meanwhile.
#pragma once

#include "gameplay/powerups/booster_path.hpp"
#include "gameplay/powerups/powerups_handler.hpp"

namespace tombrelle {

class RingPiece;

class FieldPowerups {
public:
    FieldPowerups(const FieldContext& context, FieldState& field);

    // The pickup has just been collected from `heroPlatform`.
    void activatePowerup(PowerupId id, const RingPiece& heroPlatform);

    BoosterPath booster;

private:
    void removeAllPowerups() const;
    void startStarFest(const RingPiece& heroPlatform) const;
    void deactivatePowerupMode(PowerupId id);

    const FieldContext& context;
    FieldState& field;
    PowerupsHandler handler;
};

} // namespace tombrelle
