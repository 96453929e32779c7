// What all buttons share: one is held at a time, all can be switched off, and a click locks them for a moment.
#pragma once

#include "core/state/input_lock.hpp"
#include "engine/loop/scope.hpp"

namespace tombrelle {

class Button;

class ButtonRules {
public:
    ButtonRules(EventLoop& loop, InputLock& inputLock);

    bool touchEnabled() const { return switchedOn; }
    bool allowTouches() const { return switchedOn && !inputLock.isLocked(); }

    // Locks the buttons and the back key for a moment.
    void lock() { inputLock.lock(); }

    Handle<Button> currentButton;

private:
    void dropCurrentButton();

    Scope scope;
    InputLock& inputLock;
    bool switchedOn = true;
};

} // namespace tombrelle
