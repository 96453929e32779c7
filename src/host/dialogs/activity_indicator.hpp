// A wheel of dots that turns over the dimmed game while the player has to wait.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class Engine;

class ActivityIndicator : public Actor {
public:
    explicit ActivityIndicator(Engine& engine);
};

} // namespace tombrelle
