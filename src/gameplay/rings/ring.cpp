/*
 * Builds a ring from its layout and keeps its pieces, glow and score indicator together as it
 * shrinks. Radii are signed and negative here, so shrinking means rising towards zero. Each change
 * of radius goes through setRadius, which moves the pieces and then refits the marks. removeMe
 * replaces the fade-in with a fade-out and lets the ring fall, spin and finally remove itself.
 */
#include "gameplay/rings/ring.hpp"

#include "core/properties/gameplay.hpp"
#include "core/properties/ring_marks.hpp"
#include "presentation/toolkit.hpp"

#include <cmath>

namespace tombrelle {
namespace {

using namespace properties;

constexpr double fadeInTime = 500;
constexpr double fadeOutTime = 600;

} // namespace

Ring::Ring(const FieldContext& context, const FieldState& field, RingLayout ringLayout, SpinCharacter spinCharacter)
    : Actor(context.toolkit.engine), layout(std::move(ringLayout)),
      spin(context, field, *this, makeScope(), spinCharacter), context(context) {
    Group& pickupLayer = add<Group>();
    for (int piece = 0; piece < layout.size(); ++piece)
        singlePlatforms.push_back(&add<RingPiece>(context.toolkit, layout[piece], pickupLayer));
    // The pieces need the layer when they are made, so it is added first and only then raised
    // above them.
    pickupLayer.toFront();
    // Turns the middle of the first piece to angle 0, the top of the field.
    rotation = -layout[0].center();
}

void Ring::setRadius(double radius) {
    signedRadius = radius;
    for (RingPiece* piece : singlePlatforms)
        piece->setRadius(radius);
    fitMarks();
}

// An existing score indicator keeps its colour, as it takes the hue only when placed.
void Ring::setHue(double hue) {
    currentHue = wrappedHue(hue);
    const Color color = Theme::ringColorOf(currentHue);
    for (RingPiece* piece : singlePlatforms)
        piece->colorize(color);
}

void Ring::show() {
    spin.startRingRotation();
    alpha = 0;
    fadeTransition = scope.transition(*this, {.alpha = 1, .time = fadeInTime});
}

void Ring::placeGlowRing() {
    glowRing.remove();
    glowRing = insert(context.toolkit.img("ring.png", {}));
    glowRing->setFillColor(Color::grey(0.314));
    glowRing->hollow = glowRingHollow;
    glowRing->alpha = 0.4;
    // The order matters: the indicator goes to the back after the glow, so it lies beneath it.
    glowRing->toBack();
    if (dottedRing)
        dottedRing->toBack();
    fitMarks();
}

void Ring::removeGlowRing() {
    if (!glowRing)
        return;
    // The callback holds its own handle to the fading glow, so it cannot remove a newer one placed
    // in the meantime.
    scope.transition(*glowRing, {.alpha = 0,
                                 .time = glowRingFadeOutTime,
                                 .ease = Ease::outInCirc,
                                 .onComplete = [glow = glowRing]() mutable { glow.remove(); }});
}

void Ring::placeScoreIndicator(TextKey label) {
    dottedRing = add<ScoreIndicator>(context, layout, label, Theme::ringColorOf(currentHue));
    dottedRing->toBack();
    fitMarks();
}

void Ring::removeMe(Callback onGone) {
    markedToRemove = true;
    // The timer does nothing when it fires. canBeJumpedFrom only asks whether it is still pending.
    lastChance = scope.after(timeToJumpFromBeingRemovedRing, [] {});
    dottedRing.remove();

    scope.animate([this, from = signedRadius](double share) { setRadius(std::lerp(from, finalYPosition, share)); },
                  {.time = finalShrinkTime, .ease = Ease::inQuad});
    for (const RingPiece* piece : singlePlatforms)
        if (Collectible* pickup = piece->pickup())
            pickup->shrinkAway(finalShrinkTime, Ease::inQuad);
    spin.startFinalSpin();

    // A ring removed while still fading in would otherwise have two transitions driving its alpha.
    fadeTransition.cancel();
    scope.transition(*this, {.alpha = 0, .time = fadeOutTime, .onComplete = [this, onGone = std::move(onGone)] {
                                 onGone();
                                 removeSelf();
                             }});
}

void Ring::fitMarks() {
    // The minus sign turns the negative radius into a size: -150 gives 300.
    if (glowRing)
        glowRing->setSize({-2 * signedRadius, -2 * signedRadius});
    if (dottedRing)
        dottedRing->setScale(pieceScale());
}

} // namespace tombrelle
