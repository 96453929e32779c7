/*
 * Steers the board's two groups from the hero's position. While following, each frame measures the
 * way from hero to core, lets stepCamera work out the next pan and zoom, and applies them through
 * frame. After a run the same frame method blends pan, zoom and root position back to the menu's.
 * Both modes listen in one scope, so clearing it ends whichever is running.
 */
#include "gameplay/board/board_camera.hpp"

#include "core/events/board_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "presentation/toolkit.hpp"

#include <cmath>

namespace tombrelle {

BoardCamera::BoardCamera(const FieldContext& context, const BoardState& state, BoardView& view)
    : screen(context.toolkit.screen), runFlags(context.runFlags), state(state), view(view),
      scope(context.toolkit.engine) {
    if (properties::debugTextsOnBoard)
        overlay = view.sceneView.add<CameraOverlay>(context.toolkit, screen.center + view.menuFraming());
}

void BoardCamera::follow() {
    scope.clear();
    // Makes the first new frame only aim the turn, as there is no earlier frame to measure a step
    // from.
    lastFrameTime.reset();
    scope.listen(enterFrame, [this] { enterFramePosition(); });
}

void BoardCamera::returnToMenuFraming() {
    // The starting values are copied because frame overwrites camera with every report. From pan
    // 100 and zoom 0.8, a share of 0.5 gives pan 50 and zoom 0.9.
    scope.listen(eventTypeEnterFrameFinalizeBoard,
                 [this, from = camera, rootFrom = view.boardRootGroup.position()](const FinalizeBoard& progress) {
                     const double share = progress.percentValue;
                     frame(std::lerp(from.currentYDistance, 0.0, share), std::lerp(from.zoom, 1.0, share),
                           rootFrom + (view.menuFraming() - rootFrom) * share);
                     if (share >= 1)
                         scope.clear();
                 });
}

void BoardCamera::enterFramePosition() {
    // The two turns cancel out for the picture. They only aim the pan, from the hero towards the core.
    const Point toCore = heroToCore();
    view.boardRootGroup.rotation = getAngleFromPosition(toCore);
    view.boardGroup.rotation = -view.boardRootGroup.rotation;
    // MainBoard's getCaptureRect reads this.
    state.hero->distanceY = toCore.y;

    const std::optional<double> before = std::exchange(lastFrameTime, scope.now());
    if (!before)
        return;
    const CameraInput now = input(scope.now() - *before, std::hypot(toCore.x, toCore.y));
    camera = stepCamera(camera, now);

    // The board grows from its top-left corner; the root group makes up for that.
    frame(camera.currentYDistance, camera.zoom,
          view.menuFraming() + Point(screen.width, screen.height) * (1 - camera.zoom) / 2.0);
    if (overlay)
        overlay->show(camera, now);
}

Point BoardCamera::heroToCore() const {
    const Hero& hero = *state.hero;
    // A negative jump offset counts as 0, so the camera ignores it.
    const Point slide = pointOnRing(std::max(hero.jumpOffset(), 0.0), hero.rotation) * hero.xScale;
    return screen.center - hero.position() - slide;
}

CameraInput BoardCamera::input(double deltaTime, double heroDistance) const {
    return {.deltaTime = deltaTime,
            .heroDistance = heroDistance,
            .screenWidth = screen.width,
            .shrinkMultiplier = getShrinkMultiplier(view.field.state().currentScore),
            .hurried = runFlags.slowMotion || runFlags.duringFF,
            .jumpsAfterStartOrRevive = state.jumpsAfterStartOrRevive,
            .timeFromLastJump = state.landingTimes.getTimeFromLastJump(scope.now()),
            .timeBetweenLastJumps = state.landingTimes.getTimeBetweenLastJumps()};
}

// Writes pan and zoom back into camera as well, so the next run's first step starts from what the
// screen shows.
void BoardCamera::frame(double pan, double zoom, Point rootPosition) {
    view.boardGroup.y = camera.currentYDistance = pan;
    view.boardGroup.setScale(camera.zoom = zoom);
    view.boardRootGroup.moveTo(rootPosition);
}

} // namespace tombrelle
