/*
 * Splits a score file into sounds, line by line. A valid heading starts a new sound, and the lines
 * after it are collected as its notes, with blank lines and `;` comments dropped.
 */
#include "sound_score.hpp"

#include "files.hpp"

#include <fmt/core.h>

#include <optional>
#include <sstream>
#include <stdexcept>

namespace tombrelle {

namespace {

std::optional<SoundScore> parseHeading(const std::string& line) {
    SoundScore score;
    std::string marker;
    std::string timeUnit;
    std::string layout;
    std::string levelUnit;
    // Reading a number stops at its unit, so "0.9s" gives 0.9 and then "s". Once a read fails, the
    // later fields stay empty, and the check of the units catches it.
    std::istringstream(line) >> marker >> score.name >> score.seconds >> timeUnit >> layout >> score.loudness >>
        levelUnit;
    if (score.seconds <= 0 || timeUnit != "s" || (layout != "mono" && layout != "stereo") || levelUnit != "dB")
        return std::nullopt;
    score.channels = layout == "stereo" ? 2 : 1;
    return score;
}

} // namespace

std::vector<SoundScore> readSoundScores(const std::filesystem::path& file) {
    std::vector<SoundScore> scores;
    std::istringstream lines(readWholeFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines count too, so the number in the error matches the file.
        ++number;
        if (line.empty() || line.starts_with(';'))
            continue;
        // Notes before the first heading have no sound to go to, so they are parsed as a heading
        // and normally end in the error below.
        if (!line.starts_with("==") && !scores.empty())
            scores.back().notes += line + '\n';
        else if (const std::optional<SoundScore> heading = parseHeading(line))
            scores.push_back(*heading);
        else
            throw std::runtime_error(
                fmt::format("{}:{}: expected a heading like \"== name 4s mono -20dB\"", file.string(), number));
    }
    return scores;
}

} // namespace tombrelle
