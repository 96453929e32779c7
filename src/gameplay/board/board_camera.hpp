// Follows the hero through a run, and brings the board back to the menu's framing after it.
#pragma once

#include "gameplay/board/board_state.hpp"
#include "gameplay/board/board_view.hpp"
#include "gameplay/board/camera_overlay.hpp"

namespace tombrelle {

struct Screen;

class BoardCamera {
public:
    BoardCamera(const FieldContext& context, const BoardState& state, BoardView& view);

    void follow();
    void stop() { scope.clear(); }

    // In step with the ring field's reports of its inner ring's fall.
    void returnToMenuFraming();

private:
    void enterFramePosition();
    Point heroToCore() const;
    CameraInput input(double deltaTime, double heroDistance) const;
    void frame(double pan, double zoom, Point rootPosition);

    const Screen& screen;
    const RunFlags& runFlags;
    const BoardState& state;
    BoardView& view;
    Scope scope;
    Handle<CameraOverlay> overlay;
    CameraState camera;
    std::optional<double> lastFrameTime;
};

} // namespace tombrelle
