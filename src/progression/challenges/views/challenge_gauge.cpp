/*
 * Draws progress as a bar filling from the left, with the count written over it. The count exists
 * twice, dark underneath and in the menu color on top, and the upper one is clipped to the fill,
 * so the figures change color where the fill passes them. Showing sets fill and count at once;
 * moving starts from a shown reading, waits, then changes the count and glides the fill.
 */
#include "progression/challenges/views/challenge_gauge.hpp"

#include "core/events/sound_events.hpp"
#include "core/profile/challenge_records.hpp"
#include "core/properties/challenges.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

#include <cmath>

namespace tombrelle {
namespace {

constexpr double screenShare = 0.7;
constexpr double fillScale = 0.35;
constexpr double outlineY = 1; // its pictures are drawn a little above their middle
constexpr double fadeTime = 1000;
// Shared by both copies of the count, which must lie exactly on each other.
constexpr TextStyle countStyle{.x = 2, .fontSize = 32, .color = properties::defaultDarkColor};

} // namespace

std::optional<GaugeReading> GaugeReading::of(const std::optional<ChallengeProgress>& record) {
    if (!record)
        return std::nullopt;
    // Completed runs go before the plain value, and runsAmount before valueX: a value of 3 with a
    // valueX of 10 reads 3/10. A record without a count or with no positive total gives no
    // reading.
    const auto count = record->currentCompleteRunsValue ? record->currentCompleteRunsValue : record->currentValue;
    const int total = record->runsAmount.value_or(record->valueX.value_or(0));
    if (!count || total <= 0)
        return std::nullopt;
    return GaugeReading{*count, total};
}

ChallengeGauge::ChallengeGauge(Toolkit& toolkit)
    : Actor(toolkit.engine), toolkit(toolkit),
      length(std::floor(screenShare * toolkit.screen.width + 2 * toolkit.frame("progress-bar-edge.png").size.width)),
      fill(add<Group>()),
      fillMiddle(toolkit.addImage(fill, "bar-middle.png",
                                  {.scale = fillScale, .color = properties::defaultDarkColor, .anchorX = 0})),
      fillEnd(toolkit.addImage(fill, "bar-edge.png",
                               {.scale = fillScale, .color = properties::defaultDarkColor, .anchorX = 0})),
      countText(toolkit.addText(*this, std::string(), countStyle)), filledPart(add<Group>()),
      countOnFill(toolkit.addText(filledPart, std::string(), countStyle)) {
    // Mirrored around its left anchor, the end picture points left from where the fill starts.
    toolkit.addImage(fill, "bar-edge.png", {.scale = fillScale, .color = properties::defaultDarkColor, .anchorX = 0})
        .xScale = -fillScale;
    fill.x = -length / 2;
    fill.isVisible = false;
    addOutline();
    fillTo(0);
    changeColor();
}

void ChallengeGauge::show(GaugeReading reading) {
    write(reading);
    fillTo(reading.share());
    // At zero the middle piece is hidden by fillTo, but the round ends would still show as a blob.
    fill.isVisible = reading.count > 0;
}

void ChallengeGauge::move(GaugeReading from, GaugeReading to, const GaugeMove& manner) {
    show(from);
    // Also visible when rising from zero, where show has just hidden it.
    fill.isVisible = from.count > 0 || to.count > 0;

    // An instant move takes the same path with all times at zero, so onEmptied is still called.
    const double pace = manner.instant ? 0 : 1;
    const bool falls = to.count < from.count;
    const double delay =
        pace * (properties::progressBarDelay + (falls ? properties::progressBarDecreaseAdditionalDelay : 0));
    // The figures change as the fill sets off, not when it arrives; equal counts make no sound.
    countChange = scope.after(delay, [this, to, falls, audible = manner.playSound && to.count != from.count] {
        if (audible)
            events.dispatch(falls ? eventTypeSoundChallengeBarEmpties : eventTypeSoundChallengeBarFills);
        write(to);
    });

    // Only a fall to zero fades the fill, and onEmptied is called as the fade begins.
    const auto fadeIfEmpty = [this, pace, onEmptied = manner.onEmptied, emptied = falls && to.count == 0] {
        if (!emptied)
            return;
        scope.transition(fill, {.alpha = 0, .time = pace * fadeTime, .ease = Ease::inOutQuad});
        callIfSet(onEmptied);
    };
    scope.animate([this, from, to](double way) { fillTo(std::lerp(from.share(), to.share(), way)); },
                  {.time = pace * properties::challengeBarFillTransitionTime,
                   .delay = delay,
                   .ease = Ease::inOutQuad,
                   .onComplete = fadeIfEmpty});
}

void ChallengeGauge::changeColor() {
    countOnFill.setFillColor(toolkit.theme.menuColor());
}

void ChallengeGauge::addOutline() {
    Image& middle =
        toolkit.addImage(*this, "progress-bar-middle.png", {.y = outlineY, .color = properties::defaultDarkColor});
    // Stretched to the full length; the edges below are mirrored so that both point outwards from
    // its ends.
    middle.xScale = length / middle.width();
    for (const double side : {-1, 1})
        toolkit
            .addImage(*this, "progress-bar-edge.png",
                      {.x = side * length / 2, .y = outlineY, .color = properties::defaultDarkColor, .anchorX = 1})
            .xScale = -side;
}

void ChallengeGauge::write(GaugeReading reading) {
    const std::string count = fmt::format("{}/{}", reading.count, reading.total);
    countText.setText(count);
    countOnFill.setText(count);
}

void ChallengeGauge::fillTo(double share) {
    // A length of 720 and a share of 0.5 give 360. The middle's width is kept at 1 or more, so its
    // scale never becomes 0 even while it is hidden.
    const double filled = std::floor(length * share);
    fillMiddle.isVisible = filled > 0;
    fillMiddle.xScale = std::max(filled, 1.0) / fillMiddle.width();
    fillEnd.x = filled;

    // The round end counts as far as it covers the height of a figure.
    const double end = fill.x + filled + 0.85 * fillEnd.scaledWidth();
    // Moves with the fill on every call, which is what keeps the color change of the figures at
    // its end.
    filledPart.clip = Bounds{fill.x, -countText.height(), end, countText.height()};
}

} // namespace tombrelle
