// What lies on a ring piece to be picked up: a star or a power-up.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class Image;
class Player;
struct PowerupDefinition;
class Toolkit;

enum class StarKind { plain, starfest };

class Collectible : public Actor {
public:
    // A star-fest star and a power-up pulse from the start.
    Collectible(Toolkit& toolkit, Player& player, StarKind kind);
    Collectible(Toolkit& toolkit, Player& player, const PowerupDefinition& powerup);

    // None for a star.
    const PowerupDefinition* const powerup = nullptr;
    bool isPowerup() const { return powerup != nullptr; }

    // False once it has been taken or is leaving.
    bool isCollectable() const { return collectable; }

    // A star shatters and a power-up bursts, the player's statistics count it, and then it removes itself.
    void collect();

    // Springs up from nothing, as the stars do when the star fest starts.
    void growIn();

    // Shrinks to nothing along with its ring, and then removes itself. `removeSelf` takes it away at once.
    void shrinkAway(double time = defaultTransitionTime, Ease ease = Ease::linear);

protected:
    void finalize() override;

private:
    void idlePulse();
    void starfestPulse();
    void shatter();
    void powerupAnimation();

    Toolkit& toolkit;
    Player& player;
    Scope& pulsing = makeScope();
    Handle<Image> shadow;
    Image& itemIcon;
    Handle<DisplayObject> effect; // on the stage
    bool collectable = true;
};

} // namespace tombrelle
