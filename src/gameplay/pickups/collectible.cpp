/*
 * Carries a star or power-up from its idle pulse to its removal. Idle motion runs in the pulsing
 * scope and the leaving in scope, so collect and shrinkAway can stop the one before they start the
 * other. The effect of collecting is put on the stage and not under this actor, and finalize takes
 * it along.
 */
#include "gameplay/pickups/collectible.hpp"

#include "core/profile/player.hpp"
#include "gameplay/pickups/star_shards.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr Size powerupShadowSize{310, 310};
constexpr double powerupIconScale = 0.7;
constexpr double starShrinkTime = 200;
constexpr double powerupBurstTime = 250;
// After its effect: long enough for the shards, which go with their star.
constexpr double stayAfterEffect = 2500;

// The sum is 2700 against a flight time of 2000.
static_assert(starShrinkTime + stayAfterEffect > StarShards::flightTime, "the shards go with their star");

} // namespace

Collectible::Collectible(Toolkit& toolkit, Player& player, StarKind kind)
    : Actor(toolkit.engine), toolkit(toolkit), player(player), shadow(toolkit.addImage(*this, "shadow_star.png")),
      itemIcon(toolkit.addImage(*this, "star.png")) {
    // Black multiplies just as it covers, so the shadow keeps normal blending and is drawn in one go with the star.
    if (kind == StarKind::starfest)
        starfestPulse();
}

// Only a pointer to the definition is kept, so the definition has to outlive the pickup.
Collectible::Collectible(Toolkit& toolkit, Player& player, const PowerupDefinition& powerup)
    : Actor(toolkit.engine), powerup(&powerup), toolkit(toolkit), player(player),
      shadow(insert(toolkit.img("powerupshadow.png", powerupShadowSize))),
      itemIcon(toolkit.addImage(*this, "gameplay-" + powerup.iconName + ".png", {.scale = powerupIconScale})) {
    shadow->blendMode = BlendMode::multiply;
    // Invisible at first; idlePulse then moves it between 0.2 and 0.1.
    shadow->alpha = 0;
    idlePulse();
}

void Collectible::collect() {
    collectable = false;
    // A power-up's pulse also drives the shadow's alpha, so it has to stop before the shadow is
    // removed.
    pulsing.clear();
    shadow.remove();
    if (isPowerup())
        powerupAnimation();
    else
        shatter();
    // A star stays for 200 + 2500 = 2700 and a power-up for 250 + 2500 = 2750, counted from the
    // moment of collecting.
    scope.after((isPowerup() ? powerupBurstTime : starShrinkTime) + stayAfterEffect, [this] { removeSelf(); });
    player.handleStatistics(isPowerup() ? PickupKind::powerup : PickupKind::star);
}

void Collectible::growIn() {
    setScale(properties::tinyScale);
    // This runs in pulsing rather than scope, so that collect and shrinkAway stop a growth that is
    // still under way.
    pulsing.transition(*this, {.scale = 1, .time = 1000, .ease = Ease::outElastic});
}

void Collectible::shrinkAway(double time, Ease ease) {
    collectable = false;
    pulsing.clear();
    scope.transition(
        *this, {.scale = properties::tinyScale, .time = time, .ease = ease, .onComplete = [this] { removeSelf(); }});
}

// If the pickup is removed before its effect has ended, the stage would otherwise keep the effect.
void Collectible::finalize() {
    effect.remove();
}

// Both pulses beat all through a run, so each is one endless motion rather than a new one at every turn.
void Collectible::idlePulse() {
    constexpr double time = 125;
    constexpr double rest = 250;
    // Both lines share time and rest, so the shadow is at its darkest when the pickup is at its
    // smallest.
    alternate(pulsing, *shadow, {.alpha = 0.2, .time = time}, {.alpha = 0.1, .time = time, .delay = rest});
    alternate(pulsing, *this, {.scale = 0.7, .time = time}, {.scale = 1, .time = time, .delay = rest});
}

void Collectible::starfestPulse() {
    pulse(pulsing, *this, {.to = 1.5, .back = 1, .time = 250});
}

void Collectible::shatter() {
    effect = toolkit.engine.stage.add<StarShards>(toolkit);
    effect->moveTo(localToContent());
    scope.transition(itemIcon, {.scale = properties::tinyScale, .time = starShrinkTime});
}

void Collectible::powerupAnimation() {
    // The icon hides and a second image with the same picture takes over at the same place and
    // icon scale. Being on the stage, it does not move with this actor while it grows to 4 and
    // fades.
    itemIcon.isVisible = false;
    effect = toolkit.engine.stage.add<Image>(itemIcon.picture());
    effect->moveTo(itemIcon.localToContent());
    effect->setScale(powerupIconScale);
    scope.transition(*effect,
                     {.scale = 4, .alpha = 0, .time = powerupBurstTime, .onComplete = [this] { effect.remove(); }});
}

} // namespace tombrelle
