// The names under which a game network knows the game's three leaderboards.
#pragma once

#include "core/build_settings.hpp"
#include "core/events/game_network_events.hpp"
#include "platform/device.hpp"

namespace tombrelle {

struct LeaderboardIds {
    // Google Play's on Android and Game Center's everywhere else.
    static LeaderboardIds of(const Device& device, const BuildSettings& settings);

    const std::string& operator[](LeaderboardCategory category) const;

    std::string score;
    std::string progress;
    std::string challenges;
};

} // namespace tombrelle
