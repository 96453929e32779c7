// Signs the player in to the platform's game network, and serves the requests of game_network_events.hpp.
#pragma once

#include "engine/loop/scope.hpp"
#include "platform/game_network.hpp"
#include "platform/wall_clock.hpp"
#include "services/game_network/leaderboard_ids.hpp"

namespace tombrelle {

class AchievementReporter;
class Player;

class GameNetworkHandler {
public:
    struct Needs {
        EventLoop& loop;
        GameNetwork& network;
        const Device& device;
        const WallClock& clock;
        const BuildSettings& settings;
        Player& player;
    };

    // On Android it stays deaf and dumb in a build that has no leaderboard id.
    explicit GameNetworkHandler(const Needs& needs);
    ~GameNetworkHandler();

    // Signs in, makes the leaderboards agree with the profile, and then has the achievements report what is due.
    void init();

    bool playerIsLoggedIn() const { return playerId.has_value(); }

private:
    void initCallbackAndroid();
    void initCallback(bool isError);
    void storePlayerID(const std::optional<std::string>& id);
    void getLeaderboards();
    void syncBestScore(int leaderboardValue);
    void postProgress();

    void setProgress(LeaderboardCategory category, const LeaderboardScore& score);
    void showLeaderBoard(const ShowLeaderBoard& request);

    GameNetwork& network;
    const Device& device;
    Player& player;
    Dispatcher& events;
    const LeaderboardIds boards;
    const bool isEnabled;
    bool googlePlayServicesInitialized = false;
    std::optional<std::string> playerId;
    std::unique_ptr<AchievementReporter> achievements;
    Scope scope;
};

} // namespace tombrelle
