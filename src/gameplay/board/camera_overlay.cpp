/*
 * Prints the camera's state and the input of its last step, and shows the placement as the colour
 * of a small square.
 */
#include "gameplay/board/camera_overlay.hpp"

#include "presentation/toolkit.hpp"

#include <fmt/core.h>

namespace tombrelle {

CameraOverlay::CameraOverlay(const Toolkit& toolkit, Point framingCenter)
    : numbers(toolkit.addText(
          *this, "",
          {.x = toolkit.screen.x + 20, .y = toolkit.screen.y + 120, .fontSize = 20, .anchorX = 0, .anchorY = 0})),
      placementLight(add<Rectangle>(Size{15, 15})) {
    placementLight.moveTo(framingCenter);
}

void CameraOverlay::show(const CameraState& camera, const CameraInput& input) {
    // The pan error is the zoomed distance less the pan: a distance of 300 at zoom 0.8 with a pan
    // of 200 gives 40.
    numbers.setText(fmt::format("target zoom {:.2f}\nzoom {:.2f}\nvelocity {:.0f}\npan {:.0f}\ndistance {:.0f}\n"
                                "pan error {:.0f}\nratio {:.2f}\nsoften pan {}\nsoften zoom {}",
                                camera.targetZoom, camera.zoom, camera.cameraVelocity, camera.currentYDistance,
                                input.heroDistance, input.heroDistance * camera.zoom - camera.currentYDistance,
                                camera.ratio, camera.softenFramesLeft, camera.softenScaleFramesLeft));
    // Red stands for close to the core, green for far and blue for between; with no placement yet,
    // the square is black.
    const auto channel = [&](Placement placement) { return camera.placement == placement ? 1.0 : 0.0; };
    placementLight.setFillColor(
        {channel(Placement::closeToCore), channel(Placement::farFromCore), channel(Placement::between)});
}

} // namespace tombrelle
