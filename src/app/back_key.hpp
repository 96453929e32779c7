// Turns the device's back key into the game's own event, at most once for each lock of the input.
#pragma once

#include "core/state/input_lock.hpp"
#include "platform/device.hpp"

namespace tombrelle {

class BackKey {
public:
    BackKey(EventLoop& loop, InputLock& inputLock, const Device& device);

private:
    bool handle(const Key& key);

    Dispatcher& events;
    InputLock& inputLock;
    const Device& device;
    Scope scope;
};

} // namespace tombrelle
