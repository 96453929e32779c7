#include "presentation/buttons/plate_button.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {

PlateButton::PlateButton(Toolkit& toolkit, std::string_view frameName, Callback action)
    : Actor(toolkit.engine), face(toolkit.addImage(*this, frameName)), pressedFace(toolkit.addImage(*this, frameName)),
      touches(toolkit.engine.touches), action(std::move(action)) {
    pressedFace.isVisible = false;
    scope.onTouch(*this, [this](const Touch& touch) { return onTouch(touch); });
}

bool PlateButton::onTouch(const Touch& touch) {
    if (isEnabled && !isEnabled()) {
        letGo();
        return false;
    }
    if (touch.phase == TouchPhase::began && !holdingFinger) {
        holdingFinger = touch.id;
        pressedFace.isVisible = true;
        touches.setFocus(*this, touch.id);
        return true;
    }
    if (holdingFinger != touch.id)
        return touch.phase == TouchPhase::began;

    if (touch.phase != TouchPhase::moved || !contentBounds().contains(touch.position))
        letGo();
    if (touch.phase == TouchPhase::ended)
        callIfSet(action);
    return true;
}

void PlateButton::letGo() {
    if (holdingFinger)
        touches.releaseFocus(*holdingFinger);
    holdingFinger.reset();
    pressedFace.isVisible = false;
}

} // namespace tombrelle
