// Keeps every button and the back key quiet for a moment after one of them has acted.
#pragma once

#include "core/properties/interface.hpp"
#include "engine/loop/scope.hpp"

namespace tombrelle {

class InputLock {
public:
    explicit InputLock(EventLoop& loop) : scope(loop) {}

    bool isLocked() const { return TOUCH_DISABLED; }

    void lock() {
        TOUCH_DISABLED = true;
        scope.after(properties::buttonDisableTimer, [this] { TOUCH_DISABLED = false; });
    }

private:
    bool TOUCH_DISABLED = false;
    Scope scope;
};

} // namespace tombrelle
