// Leaderboards and achievements, on their way to the game network.
#pragma once

#include "engine/loop/callback.hpp"
#include "engine/loop/event.hpp"
#include "platform/network_achievement.hpp"

#include <vector>

namespace tombrelle {

enum class LeaderboardCategory { score, progress, challenges };

struct ShowLeaderBoard {
    std::optional<LeaderboardCategory> category; // all of them when absent

    void describe(Fields& fields) const { fields("category", category); }
};
inline constexpr Event<ShowLeaderBoard> showLeaderBoardEvent{"showLeaderBoardEvent"};

struct LeaderboardScore {
    int value = 0;
    Callback callback;

    void describe(Fields& fields) const { fields("value", value); }
};
inline constexpr Event<LeaderboardScore> saveHighScoreLeaderBoardEvent{"saveHighScoreLeaderBoardEvent"};
inline constexpr Event<LeaderboardScore> saveProgressLeaderBoardEvent{"saveProgressLeaderBoardEvent"};
inline constexpr Event<LeaderboardScore> saveChallengesLeaderBoardEvent{"saveChallengesLeaderBoardEvent"};

struct AchievementReport {
    int typeId = 0;
    std::string identifier;
    std::optional<int> percentComplete;
    std::optional<int> previousPercentComplete;
    Callback callback; // when the network is done with it, whatever came of it

    void describe(Fields& fields) const {
        fields("typeId", typeId)("identifier", identifier)("percentComplete", percentComplete)(
            "previousPercentComplete", previousPercentComplete);
    }
};
inline constexpr Event<AchievementReport> unlockAchievementEvent{"unlockAchievementEvent"};
inline constexpr Event<AchievementReport> unlockIncrementalAchievementEvent{"unlockIncrementalAchievementEvent"};

struct LoadAchievementsData {
    std::function<void(const std::optional<std::vector<NetworkAchievement>>& list)> callback;
};
inline constexpr Event<LoadAchievementsData> loadAchievementsDataEvent{"loadAchievementsDataEvent"};

struct ShowAchievementBar {
    std::string identifier;
    int typeId = 0;
    Callback callback;                 // when the banner has gone
    std::optional<std::string> sended; // the signed-in player, when the callback will report it

    void describe(Fields& fields) const { fields("identifier", identifier)("typeId", typeId)("sended", sended); }
};
inline constexpr Event<ShowAchievementBar> eventTypeShowAchievementCompletedBar{"eventTypeShowAchievementCompletedBar"};

// Has the achievements report what is due, without a run.
struct SimRunOver {
    std::optional<int> typeId;

    void describe(Fields& fields) const { fields("typeId", typeId); }
};
inline constexpr Event<SimRunOver> eventTypeSimRunOverListener{"eventTypeSimRunOverListener"};

} // namespace tombrelle
