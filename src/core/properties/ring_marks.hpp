// What lies on the rings and around them: stars, the glow under the hero, and the dotted rings that mark scores.
#pragma once

namespace tombrelle::properties {

inline constexpr int currencyEveryXRings = 3;
inline constexpr int currencyOnRing = 1;

inline constexpr double glowRingFadeOutTime = 250;
// The glow's picture is clear out to 0.78 of its radius. Drawing leaves out a little less, since its mipmaps spread
// the band inwards.
inline constexpr double glowRingHollow = 0.72;
inline constexpr double timeToJumpFromBeingRemovedRing = 450;

inline constexpr int dottedRingElementsAmount = 100;
inline constexpr double dottedRingElementMoveOutTimer = 1000;
inline constexpr double dottedRingElementMoveOutDelay = 0;
inline constexpr double dottedRingElementFadeTimer = 200;
inline constexpr double dottedRingElementFadeDelay = 500;

} // namespace tombrelle::properties
