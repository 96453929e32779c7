// The white stars that a collected star throws across the screen. It removes itself when they have faded.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class Toolkit;

class StarShards : public Actor {
public:
    static constexpr double flightTime = 2000;

    explicit StarShards(Toolkit& toolkit);
};

} // namespace tombrelle
