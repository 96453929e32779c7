// The bot's eye: follows the next ring as it passes the hero, and picks the piece to jump to.
#pragma once

#include "core/definitions/powerup_id.hpp"

#include <optional>

namespace tombrelle {

class RingField;

enum class Appetite { avoid, indifferent, seek };

// The bot waits for a pickup it seeks, and lets pass one it avoids, for as long as the core leaves it the time.
struct Appetites {
    Appetite stars = Appetite::indifferent;
    Appetite powerups = Appetite::indifferent;
    std::optional<PowerupId> onlyPowerup; // when set, the other kinds are avoided
};

class Aim {
public:
    // Once in every frame. Answers whether it has seen enough to tell the next ring's speed.
    bool watch(const RingField& field);
    void lookAway() { watchedRing = 0; }

    // When the middle of the best piece is above the hero, counted from now and not before `from`.
    double timeToTarget(const RingField& field, const Appetites& appetites, double from) const;

private:
    int watchedRing = 0;
    double angle = 0; // the next ring's own, above the hero
    double speed = 0; // of that angle, in degrees per millisecond
};

// Whether a jump at this moment would miss.
bool isOverGap(const RingField& field);

} // namespace tombrelle
