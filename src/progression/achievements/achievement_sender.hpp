// Hands achievements to the game network one after another, so that their banners take turns.
#pragma once

#include "core/profile/achievement_record.hpp"
#include "engine/loop/scope.hpp"
#include "progression/achievements/achievement_needs.hpp"

namespace tombrelle {

// What the device's game network calls the achievement.
std::string gameNetworkIdOf(const AchievementIds& ids, const Device& device, const BuildSettings& settings);

class AchievementSender {
public:
    using Batch = std::vector<int>; // of type ids

    explicit AchievementSender(const AchievementNeeds& needs);

    // While a completed challenge waits for its card, the batch is held back to go out ahead of the next one.
    // An entry that the network never answers ends its batch.
    void updateAchievementOnServer(Batch batch);

private:
    void sendFrom(const Batch& batch, std::size_t position);
    void reportCompletion(int typeId);
    void sendAchievementProgressToGameServer(int typeId, const Callback& next);

    AchievementNeeds needs;
    Dispatcher& events;
    Batch pending;
    Scope scope;
};

} // namespace tombrelle
