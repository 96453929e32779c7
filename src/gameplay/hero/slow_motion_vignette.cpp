/*
 * Covers the screen with a dark rectangle and opens or closes it by the scale of its mask. closeIn
 * shows it and brings the mask to closedScale; lift widens the mask to liftedScale and hides the
 * actor at the end. Both clear the scope before they start, so the later call replaces the motion
 * under way.
 */
#include "gameplay/hero/slow_motion_vignette.hpp"

#include "core/properties/colors.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "gameplay/board/next_start.hpp"

namespace tombrelle {
namespace {

constexpr double margin = 60; // still covers the screen while it shakes
constexpr double liftedScale = 10;
constexpr double tightestScale = 3;
// A screen 1400 high gives a closed scale of 4. One 700 high would give 2, so tightestScale raises
// it to 3.
constexpr double screenHeightPerScale = 350;
constexpr double closingTime = 1000;
constexpr double liftingTime = 1500;

// It lifts at a game over, and goes with its hero at the next start.
static_assert(liftingTime + frameTime <= soonestNextStart, "the veil lifts before the next run starts");

} // namespace

SlowMotionVignette::SlowMotionVignette(Engine& engine)
    : Actor(engine), closedScale(std::max(engine.screen.height / screenHeightPerScale, tightestScale)) {
    name = "slowMotionVignette";
    moveTo(engine.screen.center);
    add<Rectangle>(Size{engine.screen.width + margin, engine.screen.height + margin}, properties::defaultDarkColor);
    setMask(engine.pictures.load("graphics/masks/mask-slowmotion.png"));
    maskScaleX = maskScaleY = liftedScale;
    isVisible = false;
}

void SlowMotionVignette::closeIn() {
    scope.clear();
    isVisible = true;
    toFront();
    scope.transition(*this, {.maskScale = closedScale, .time = closingTime, .ease = Ease::outCubic});
}

void SlowMotionVignette::lift() {
    // A lift already under way goes on, as starting again would give it the full liftingTime once
    // more.
    if (!isVisible || lifting.isRunning())
        return;
    scope.clear();
    lifting = scope.transition(
        *this, {.maskScale = liftedScale, .time = liftingTime, .onComplete = [this] { isVisible = false; }});
}

} // namespace tombrelle
