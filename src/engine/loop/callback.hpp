// The plain "tell me when it is done" function that the whole game hands around.
#pragma once

#include <functional>

namespace tombrelle {

using Callback = std::function<void()>;

// Calls a function that may be absent. It is copied first, so it may replace or clear the place it came from.
template <typename... Parameters, typename... Arguments>
void callIfSet(const std::function<void(Parameters...)>& function, Arguments&&... arguments) {
    if (auto copy = function)
        copy(std::forward<Arguments>(arguments)...);
}

} // namespace tombrelle
