// One frame of the camera: how it pans along the line from the hero to the core, and how it zooms.
#pragma once

#include "engine/geometry.hpp"

#include <optional>

namespace tombrelle {

enum class Placement { closeToCore, farFromCore, between };

struct CameraState {
    double currentYDistance = 0; // the pan
    double zoom = 1;
    int softenFramesLeft = 10;
    int softenScaleFramesLeft = 20;
    std::optional<Placement> placement;

    // What the last step worked from.
    double cameraVelocity = 0;
    double targetZoom = 1;
    double ratio = 0;
};

struct CameraInput {
    double deltaTime = 0;
    double heroDistance = 0; // from the core, before the zoom
    double screenWidth = 0;
    double shrinkMultiplier = 1;
    bool hurried = false; // slow motion or fast-forward
    int jumpsAfterStartOrRevive = 0;
    double timeFromLastJump = 0;
    double timeBetweenLastJumps = 0;
};

CameraState stepCamera(CameraState camera, const CameraInput& input);

// The turn, within [0, 360), that makes "down" point from the hero to the core.
double getAngleFromPosition(Point heroToCore);

} // namespace tombrelle
