/*
 * Listens to the loop's keys and swallows them while the input is locked. Otherwise the release of
 * a back key sends the game's event and locks the input.
 */
#include "app/back_key.hpp"

#include "core/events/input_events.hpp"

namespace tombrelle {
namespace {

constexpr int simulatorBackKeyCode = 11;

} // namespace

BackKey::BackKey(EventLoop& loop, InputLock& inputLock, const Device& device)
    : events(loop.events), inputLock(inputLock), device(device), scope(loop) {
    scope.listen(keyEvent, [this](const Key& key) { return handle(key); });
}

bool BackKey::handle(const Key& key) {
    if (inputLock.isLocked())
        return true;

    // The raw key code counts on the simulator only; on a device the name decides.
    const bool isBack = key.keyName == "back" || (device.isSimulator && key.nativeKeyCode == simulatorBackKeyCode);
    if (!isBack || key.phase != KeyPhase::up)
        return false;

    events.dispatch(eventTypeBackButtonPressed, {.keyName = key.keyName, .phase = key.phase});
    inputLock.lock();
    return true;
}

} // namespace tombrelle
