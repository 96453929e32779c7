/*
 * Computes the camera's next state from the last one and the frame's input, with no side effects.
 * The hero's distance, as a share of half the screen's width, picks one of three placements, and
 * each has its own goal for pan and zoom. Pan and zoom then cover part of the way to their goals,
 * in proportion to the frame's time. Counters of frames soften the pace where placements change.
 */
#include "gameplay/board/camera_step.hpp"

#include "core/properties/gameplay.hpp"

#include <cmath>

namespace tombrelle {
namespace {

using namespace properties;

constexpr double positionPartBetweenCoreAndHero = 0.85;
constexpr int softenFramesAmount = 10;
constexpr int softenScaleFramesAmount = 20;

// After a stall the camera must not leap past its goal.
constexpr double longestStep = 50;
// These are the times zoomTime works with. With a step no longer than the time it is divided by,
// one frame closes at most the whole gap in zoom.
static_assert(longestStep <= std::min({cameraScaleTime, cameraScaleInnerTime, heroJumpTime + fastJumpScaleTimeVar}));

double timeStep(double deltaTime) {
    return deltaTime <= 0.01 ? 0.06 : std::min(deltaTime, longestStep);
}

// Counts one frame off a ramp and answers how far it has risen.
double rise(int& framesLeft, int frames) {
    // With 10 of 10 frames left the first call answers 0.1 and the tenth 1; from then on it stays
    // at 1.
    framesLeft = std::max(framesLeft - 1, 0);
    return static_cast<double>(frames - framesLeft) / frames;
}

// A ratio exactly on either edge counts as between.
Placement placementAt(double ratio) {
    if (ratio < cameraCloseToCorePlacementEdge)
        return Placement::closeToCore;
    return ratio > cameraFarFromCorePlacementEdge ? Placement::farFromCore : Placement::between;
}

// The zoom keeps up with a player who jumps in quick succession.
double zoomTime(Placement placement, const CameraInput& input) {
    const double time = placement == Placement::closeToCore ? cameraScaleInnerTime : cameraScaleTime;
    if (input.jumpsAfterStartOrRevive <= 2 || input.timeFromLastJump >= cameraScaleTime)
        return time;
    // The floor of longestStep keeps step / time at 1 or less, however quickly the landings follow
    // each other.
    return std::min(time, std::max(input.timeBetweenLastJumps + fastJumpScaleTimeVar, longestStep));
}

} // namespace

CameraState stepCamera(CameraState camera, const CameraInput& input) {
    const double step = timeStep(input.deltaTime);
    const double halfWidth = input.screenWidth / 2;
    const double fullPan = halfWidth * positionPartBetweenCoreAndHero;
    // Must be read before the new placement is stored at the end. It is false on the very first
    // step, when there is no placement.
    const bool wasBetween = camera.placement == Placement::between;

    camera.ratio = input.heroDistance / halfWidth;
    const Placement placement = placementAt(camera.ratio);
    switch (placement) {
    case Placement::closeToCore:
        // With the hero right on the core the ratio is 0 and a positive parameter over it is
        // infinite, which min turns into the largest scale.
        camera.targetZoom = std::min(cameraCloseToCoreScaleParameter / camera.ratio, cameraCloseToCoreMaxScale);
        // Not a speed but the way still to go to the goal.
        camera.cameraVelocity =
            std::clamp(fullPan, closeToCoreMinDistance, closeToCoreMaxDistance) - camera.currentYDistance;
        camera.currentYDistance += camera.cameraVelocity * step / cameraMoveInnerTime;
        camera.softenFramesLeft = wasBetween ? 0 : softenFramesAmount;
        camera.softenScaleFramesLeft = wasBetween ? softenScaleFramesAmount : 0;
        break;
    case Placement::farFromCore:
        camera.targetZoom = cameraFarFromCoreScaleParameter / camera.ratio;
        camera.cameraVelocity = fullPan - camera.currentYDistance;
        camera.currentYDistance += camera.cameraVelocity * step / cameraMoveTime;
        camera.softenFramesLeft = softenFramesAmount;
        break;
    case Placement::between:
        camera.targetZoom = 1;
        // The goal follows the hero at the zoom of the frame before: distance 100, zoom 1 and pan
        // 65 leave 85 - 65 = 20, and a shrink multiplier of 2 halves that to 10.
        camera.cameraVelocity =
            (positionPartBetweenCoreAndHero * input.heroDistance * camera.zoom - camera.currentYDistance) /
            input.shrinkMultiplier;
        camera.currentYDistance += camera.cameraVelocity * step / cameraMoveTime *
                                   rise(camera.softenFramesLeft, softenFramesAmount) * (input.hurried ? 1.5 : 1);
        // Set anew each frame, so the zoom runs at 1/20 of its pace on entering this placement and
        // at 11/20 while staying. Moving on to far from the core, the ramp climbs from there to
        // full pace.
        camera.softenScaleFramesLeft = wasBetween ? softenScaleFramesAmount / 2 : softenScaleFramesAmount;
        break;
    }
    camera.placement = placement;

    camera.zoom += (camera.targetZoom - camera.zoom) * step / zoomTime(placement, input) *
                   rise(camera.softenScaleFramesLeft, softenScaleFramesAmount);
    return camera;
}

double getAngleFromPosition(Point heroToCore) {
    // A core straight below the hero gives 0; one straight to the right gives -90, which becomes
    // 270.
    return withinOneTurn(degrees(std::atan2(-heroToCore.x, heroToCore.y)));
}

} // namespace tombrelle
