// One moment of a finger on the screen.
#pragma once

#include "engine/geometry.hpp"
#include "engine/loop/event.hpp"

#include <functional>

namespace tombrelle {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Point position; // in content coordinates
    Point start;    // where this finger went down
    int id = 0;
};

using TouchHandler = std::function<bool(const Touch&)>;

// A touch that no object consumed.
inline constexpr Event<Touch> touchEvent{"touch"};

} // namespace tombrelle
