/*
 * Draws one platform and keeps its pickup seat aligned with it. Position and scale are worked out
 * once for radius 1, so each frame needs just a multiplication.
 */
#include "gameplay/rings/ring_piece.hpp"

#include "presentation/toolkit.hpp"

#include <fmt/core.h>

namespace tombrelle {

// `base` must be initialised before `scalePerRadius`, which reads its width.
RingPiece::RingPiece(Toolkit& toolkit, PieceSpan span, Group& pickupLayer)
    : Actor(toolkit.engine), span(span), toolkit(toolkit), base(addPicture("base")), seat(pickupLayer.add<Group>()),
      placePerRadius(pointOnRing(1, span.center())), scalePerRadius(chordFitScale(1, span.spread(), base.width())) {
    base.anchorY = 0;
    rotation = seat.rotation = span.center();
}

void RingPiece::setRadius(double signedRadius) {
    moveTo(placePerRadius * signedRadius);
    setScale(scalePerRadius * std::abs(signedRadius));
    // The seat sits in another layer and does not inherit the piece's movement, so position and
    // scale are copied.
    seat.moveTo(position());
    seat.setScale(xScale);
}

void RingPiece::colorize(Color color) {
    if (!noRecolor)
        base.setFillColor(color);
}

void RingPiece::doScoreMultiplierEffect() {
    Image& border = addPicture("border");
    border.y = border.height() / 2;
    scope.transition(border, {.scale = 2, .alpha = 0, .time = 250});
    colorize(Color::white());
    // Set after the white is applied, because `colorize` would refuse it otherwise.
    noRecolor = true;
}

Collectible* RingPiece::pickup() const {
    return collectible && collectible->isCollectable() ? collectible.get() : nullptr;
}

void RingPiece::removePickup() {
    // A pickup that is no longer collectable is left alone, so its own exit is not cut short.
    if (pickup())
        collectible.remove();
}

Image& RingPiece::addPicture(std::string_view layer) {
    return toolkit.addImage(*this, fmt::format("platform-{}-{}.png", span.spread() / 10, layer));
}

} // namespace tombrelle
