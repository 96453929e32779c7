// The platform's leaderboards and achievements. Answers come between two frames, and never from inside a call.
#pragma once

#include "platform/network_achievement.hpp"

#include <functional>
#include <vector>

namespace tombrelle {

enum class GameNetworkProvider { gamecenter, google };

struct NetworkScore {
    std::string playerID;
    int value = 0;
};

// Without steps or a percentage, Google Play unlocks the achievement whole.
struct AchievementUnlock {
    std::string identifier;
    std::optional<int> numSteps;        // Google Play: added to those it has
    std::optional<int> percentComplete; // Game Center
    bool showsCompletionBanner = false; // Game Center
};

class GameNetwork {
public:
    using Done = std::function<void()>;

    // Given nothing when the request failed.
    template <typename Data>
    using Answer = std::function<void(const std::optional<Data>& data)>;

    virtual ~GameNetwork() = default;

    // Game Center signs the player in as it starts. Google Play waits for `login`.
    virtual void start(GameNetworkProvider provider, Done onAnswer) = 0;
    virtual void login(bool userInitiated, std::function<void(bool isError)> onAnswer) = 0;
    virtual void loadLocalPlayer(Answer<std::string> onPlayerId) = 0;

    virtual void loadScores(const std::string& board, Answer<std::vector<NetworkScore>> onAnswer) = 0;
    virtual void setHighScore(const std::string& board, int value, Done onAnswer) = 0;

    // All of them when none is named.
    virtual void showLeaderboards(const std::optional<std::string>& board) = 0;

    // The first is Google Play's and the second Game Center's.
    virtual void loadAchievements(Answer<std::vector<NetworkAchievement>> onAnswer) = 0;
    virtual void loadAchievementDescriptions(Answer<std::vector<NetworkAchievement>> onAnswer) = 0;

    virtual void unlockAchievement(const AchievementUnlock& achievement, Done onAnswer) = 0;
};

} // namespace tombrelle
