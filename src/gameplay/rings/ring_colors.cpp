/*
 * Chooses the hue a new ring starts with and recolours existing rings as the hue drifts or races.
 * Drift events shift each ring from its own current hue, while the race works out all of them from
 * the theme's hue. Behind the menu, `hueToRedistribute` links ring removals to later drift events,
 * which work that amount off.
 */
#include "gameplay/rings/ring_colors.hpp"

#include "core/definitions/character_definition.hpp"
#include "core/events/board_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/theme.hpp"
#include "gameplay/rings/ring.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

using namespace properties;

constexpr double hueRaceLeadPerRing = 7;

// The counter steps before it is used, so three colours are taken in the order 1, 2, 0. It also
// steps when `noRecolor` makes the piece refuse the colour.
void takeNextColor(RingPiece& piece, const std::vector<Hsb>& colors, std::size_t& counter) {
    if (!colors.empty())
        piece.colorize(convertHsvToRgb(colors[++counter % colors.size()]));
}

} // namespace

RingColors::RingColors(const FieldContext& context, const FieldState& field)
    : field(field), theme(context.theme), scope(context.toolkit.engine) {
    scope.listen(eventTypeDeltaChangeHue, [this](const DeltaChangeHue& change) { deltaChangeHue(change); });
    // `this->` is needed because a bare `field` here names the constructor's parameter, which the
    // lambda does not capture.
    scope.listen(eventTypeSetHueFromOuterRing, [this] { setHueFrom(this->field.rings.outerRing()); });
    scope.listen(eventTypeSetHueFromInnerRing, [this] { setHueFrom(this->field.rings.getInnerRing()); });
    scope.listen(replaceHueAnimationSpeed, [this](const HueAnimationSpeed& race) { toggleHueAnimation(race.enable); });
}

double RingColors::nextRingHue() {
    // During the race the timer moves the theme, so a new ring takes the hue as it stands.
    if (hueRace.isPending())
        return theme.ringColorHue();
    // The very first ring has no outer neighbour to build on, so even behind the menu it moves the
    // theme.
    if (field.mainMenuShown && field.rings.generatedRings() > 0)
        return field.rings.outerRing().currentHue + nextRingHueChange;
    theme.setHue(theme.ringColorHue() + nextRingHueChange);
    return theme.ringColorHue();
}

void RingColors::noteRemoval() {
    if (!field.mainMenuShown || field.rings.ringsSinceStart() <= defaultRingsAmount)
        return;
    // A replacement built during the same removal is already in this list, so it owes its share
    // too.
    for (Ring* ring : field.rings)
        ring->hueToRedistribute += nextRingHueChange;
}

void RingColors::applyCharacterColors(const CharacterDefinition& character, RingPiece& piece, bool touched) {
    takeNextColor(piece, character.changeAllPlatforms, allPlatformsCurrentColor);
    // Applied second, so a touched piece ends up in this colour when the character has both lists.
    if (touched)
        takeNextColor(piece, character.changeTouchedPlatforms, touchedPlatformColor);
}

void RingColors::deltaChangeHue(const DeltaChangeHue& change) {
    for (Ring* ring : field.rings) {
        // At most 1 is paid per event until the final one settles the rest. A ring at hue 100 that
        // owes 3 goes to 101 on a change of 2 and then owes 2; a final change would take it to 99.
        const double paid = change.finalChange ? ring->hueToRedistribute : std::min(ring->hueToRedistribute, 1.0);
        ring->hueToRedistribute -= paid;
        recolor(*ring, ring->currentHue + change.deltaHue - paid);
    }
}

// The unpaid debt is taken off, so the theme does not inherit the ring's temporary lead.
void RingColors::setHueFrom(const Ring& ring) {
    theme.setHue(ring.currentHue - ring.hueToRedistribute);
}

void RingColors::toggleHueAnimation(bool enable) {
    // A repeated request changes nothing, so a second timer is not started over the first.
    if (enable == hueRace.isPending())
        return;
    if (enable) {
        hueRace = scope.every(scoreMultiplierHueDuration / 360, [this] { animateSpeedupHUE(hueRaceLeadPerRing); });
    } else {
        hueRace.cancel();
        // One last step without a lead brings all rings back to a single hue.
        animateSpeedupHUE(0);
    }
}

// If the theme has just stepped to 100, a lead of 7 gives the rings 107, 114, 121 and so on
// outward.
void RingColors::animateSpeedupHUE(double leadPerRing) {
    theme.setHue(theme.ringColorHue() + nextRingHueChange);
    double hue = theme.ringColorHue();
    for (Ring* ring : field.rings)
        recolor(*ring, hue += leadPerRing);
}

// The indicator follows the theme's colour and not `hue`, so the race must move the theme before
// it recolours.
void RingColors::recolor(Ring& ring, double hue) {
    ring.setHue(hue);
    if (ScoreIndicator* indicator = ring.scoreIndicator())
        indicator->setFillColor(theme.ringColor());
}

} // namespace tombrelle
