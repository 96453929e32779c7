// The events that the engine and the host send of their own accord.
#pragma once

#include "engine/loop/event.hpp"

namespace tombrelle {

// Once a step, after the timers and the transitions.
inline constexpr Event<> enterFrame{"enterFrame"};

enum class KeyPhase { down, up };

struct Key {
    std::string_view keyName;
    KeyPhase phase = KeyPhase::up;
    int nativeKeyCode = 0;
};

// A listener answers true when it has handled the key.
inline constexpr Event<Key> keyEvent{"key"};

enum class SystemEventType { applicationSuspend, applicationResume, applicationExit };

struct SystemEvent {
    SystemEventType type = SystemEventType::applicationResume;
};

inline constexpr Event<SystemEvent> systemEvent{"system"};

} // namespace tombrelle
