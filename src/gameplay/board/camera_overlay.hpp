// Shows the camera's numbers on the board, for whoever tunes it.
#pragma once

#include "engine/display/group.hpp"
#include "gameplay/board/camera_step.hpp"

namespace tombrelle {

class Text;
class Toolkit;

class CameraOverlay : public Group {
public:
    CameraOverlay(const Toolkit& toolkit, Point framingCenter);

    void show(const CameraState& camera, const CameraInput& input);

private:
    Text& numbers;
    DisplayObject& placementLight;
};

} // namespace tombrelle
