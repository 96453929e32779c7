// Has the csound command perform a score.
#pragma once

#include <string>
#include <vector>

namespace tombrelle {

// The orchestra must be stereo and run at this rate.
inline constexpr int soundSampleRate = 44100;

// Exactly `seconds` of sound, left and right interleaved. Throws with Csound's own messages.
std::vector<float> synthesise(const std::string& orchestra, double seconds);

} // namespace tombrelle
