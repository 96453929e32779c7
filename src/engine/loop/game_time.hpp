// Game time advances in equal steps and is told in milliseconds.
#pragma once

namespace tombrelle {

inline constexpr int framesPerSecond = 60;
inline constexpr double frameTime = 1000.0 / framesPerSecond;

// Whether a moment has come. A step is no round number, so that 30 of them may add up to a hair under 500 ms.
constexpr bool hasCome(double moment, double now) {
    return moment <= now + 1e-4;
}

} // namespace tombrelle
