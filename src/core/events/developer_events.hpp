// The switches of a development build.
#pragma once

#include "engine/loop/event.hpp"

namespace tombrelle {

inline constexpr Event<> ENABLE_DEBUG_LOGGING{"ENABLE_DEBUG_LOGGING"};
inline constexpr Event<> DISABLE_DEBUG_LOGGING{"DISABLE_DEBUG_LOGGING"};
inline constexpr Event<> ENABLE_DEBUG_INFO{"ENABLE_DEBUG_INFO"};
inline constexpr Event<> DISABLE_DEBUG_INFO{"DISABLE_DEBUG_INFO"};

} // namespace tombrelle
