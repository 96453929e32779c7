/*
 * Picks one network's three leaderboard ids by the device, then hands out the one that belongs to
 * a category.
 */
#include "services/game_network/leaderboard_ids.hpp"

namespace tombrelle {

LeaderboardIds LeaderboardIds::of(const Device& device, const BuildSettings& settings) {
    if (device.isAndroid())
        return {settings.GOOGLE_PLAY_LEADERBOARD_ID, settings.GOOGLE_PLAY_PROGRESS_LEADERBOARD_ID,
                settings.GOOGLE_PLAY_CHALLENGES_LEADERBOARD_ID};
    return {settings.GAME_CENTER_LEADERBOARD_ID, settings.GAME_CENTER_PROGRESS_LEADERBOARD_ID,
            settings.GAME_CENTER_CHALLENGES_LEADERBOARD_ID};
}

const std::string& LeaderboardIds::operator[](LeaderboardCategory category) const {
    if (category == LeaderboardCategory::score)
        return score;
    // Whatever is neither score nor progress gets the challenges id, so a new category would land
    // there without an error.
    return category == LeaderboardCategory::progress ? progress : challenges;
}

} // namespace tombrelle
