// Takes achievements to the game network: an unlock after its banner, and on Google Play progress in steps.
#pragma once

#include "core/events/game_network_events.hpp"
#include "engine/loop/scope.hpp"
#include "platform/device.hpp"
#include "platform/game_network.hpp"
#include "platform/wall_clock.hpp"

namespace tombrelle {

class Player;

class AchievementReporter {
public:
    // The id is that of the signed-in player, who may arrive at any time.
    AchievementReporter(EventLoop& loop, GameNetwork& network, const Device& device, const WallClock& clock,
                        Player& player, const std::optional<std::string>& playerId);

private:
    using List = std::optional<std::vector<NetworkAchievement>>;

    void loadAchievementsData(const LoadAchievementsData& request);
    bool isListFresh() const;

    void unlockIncrementalAchievement(const AchievementReport& report);
    void unlockAchievement(const AchievementReport& report);
    void reportToGooglePlay(const AchievementReport& report);
    bool isAndroidRealIncrementalAchievement(int typeId) const;

    // Goes on at once unless the report earns a banner.
    void afterBanner(const AchievementReport& report, std::optional<std::string> sended, const Callback& next);
    Callback requestFor(AchievementUnlock unlock, Callback onAnswer);
    void countStepsSent(const std::string& identifier, int steps);

    Dispatcher& events;
    GameNetwork& network;
    const Device& device;
    const WallClock& clock;
    Player& player;
    const std::optional<std::string>& playerId;
    std::optional<UnixSeconds> achievementsListUpdateTime;
    Scope scope;
};

} // namespace tombrelle
