// Buttons and the back key.
#pragma once

#include "engine/loop/engine_events.hpp"

namespace tombrelle {

struct StateChange {
    bool state = false;

    void describe(Fields& fields) const { fields("state", state); }
};

// Switches every button off or on. Whoever switches them off for a move switches them on again at its end.
inline constexpr Event<StateChange> eventTypeToggleButton{"eventTypeToggleButton"};

struct ButtonPressed {
    bool sound = true;

    void describe(Fields& fields) const { fields("sound", sound); }
};
inline constexpr Event<ButtonPressed> eventTypeButtonPressed{"buttonPressed"};

struct BackButtonPressed {
    std::string_view keyName = "back";
    KeyPhase phase = KeyPhase::up;

    void describe(Fields& fields) const { fields("keyName", keyName)("phase", phase == KeyPhase::up ? "up" : "down"); }
};
inline constexpr Event<BackButtonPressed> eventTypeBackButtonPressed{"eventTypeBackButtonPressed"};

} // namespace tombrelle
