// A score file holds several sounds, each under a heading such as "== shatter 0.9s mono -19dB".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tombrelle {

struct SoundScore {
    std::string name;
    double seconds = 0;
    int channels = 1;
    // The level that the loudest stretch of the sound is brought to, in dB below full scale.
    double loudness = 0;
    // The Csound statements under the heading.
    std::string notes;
};

// Throws, naming the file and line, on a malformed heading or on notes that have none.
std::vector<SoundScore> readSoundScores(const std::filesystem::path& file);

} // namespace tombrelle
