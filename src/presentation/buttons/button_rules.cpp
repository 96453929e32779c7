/*
 * Lets go of the held button as soon as touches stop being allowed: by the toggle event, by the
 * back key, or by the input lock.
 */
#include "presentation/buttons/button_rules.hpp"

#include "core/events/input_events.hpp"
#include "presentation/buttons/button.hpp"

namespace tombrelle {

ButtonRules::ButtonRules(EventLoop& loop, InputLock& inputLock) : scope(loop), inputLock(inputLock) {
    scope.listen(eventTypeToggleButton, [this](const StateChange& toggle) {
        switchedOn = toggle.state;
        if (!switchedOn)
            dropCurrentButton();
    });
    scope.listen(eventTypeBackButtonPressed, [this] { dropCurrentButton(); });
    // The lock is polled, so one taken while a button is held releases it at the next frame.
    scope.listen(enterFrame, [this] {
        if (!allowTouches())
            dropCurrentButton();
    });
}

void ButtonRules::dropCurrentButton() {
    if (currentButton)
        currentButton->letGo();
}

} // namespace tombrelle
