// The time of day. Unlike game time it goes on while the game is suspended, and the player can set it back.
#pragma once

#include <cstdint>

namespace tombrelle {

using UnixSeconds = std::int64_t;

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UnixSeconds now() const = 0;
};

} // namespace tombrelle
