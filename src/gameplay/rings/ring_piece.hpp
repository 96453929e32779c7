// One platform of a ring, and the pickup that may lie on it.
#pragma once

#include "engine/display/actor.hpp"
#include "gameplay/pickups/collectible.hpp"
#include "gameplay/rings/ring_geometry.hpp"
#include "gameplay/rings/ring_layout.hpp"

namespace tombrelle {

// Its origin is the middle of its outer edge.
class RingPiece : public Actor {
public:
    // The pickup goes into a layer above all pieces of the ring, which also lets them be drawn in one go.
    RingPiece(Toolkit& toolkit, PieceSpan span, Group& pickupLayer);

    const PieceSpan span;

    // Keeps the piece's colour while set.
    bool noRecolor = false;

    void setRadius(double signedRadius);
    void colorize(Color color);

    // Flashes, and stays white until `noRecolor` is cleared.
    void doScoreMultiplierEffect();

    // Null when there is none, or when it has been taken or is leaving.
    Collectible* pickup() const;
    void removePickup();

    template <typename... Arguments>
    Collectible& addPickup(Arguments&&... arguments) {
        Collectible& added = seat.add<Collectible>(toolkit, std::forward<Arguments>(arguments)...);
        added.y = standingDepth;
        collectible = added;
        return added;
    }

private:
    Image& addPicture(std::string_view layer);

    Toolkit& toolkit;
    Image& base;
    Group& seat; // moves with the piece
    Handle<Collectible> collectible;
    Point placePerRadius;
    double scalePerRadius;
};

} // namespace tombrelle
