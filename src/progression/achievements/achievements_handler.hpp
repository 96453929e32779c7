// Counts what the player does into the profile's achievements, reports them after runs and shows their banners.
#pragma once

#include "progression/achievements/achievement_counting.hpp"
#include "progression/achievements/achievement_sender.hpp"

namespace tombrelle {

class AchievementBanner;
struct GameStarted;
struct ShowAchievementBar;

class AchievementsHandler {
public:
    explicit AchievementsHandler(const AchievementNeeds& needs);

    // Makes or refreshes the records, and starts counting. Throws a ResourceError.
    void loadAchievementData();

    // By the game network's identifier, or without one by the type id. Null when there is none.
    AchievementRecord* getAchievementByServiceId(std::string_view identifier, int typeId);

private:
    std::vector<AchievementRecord>& records();

    void setListeners();
    void setUsingData(const GameStarted& start);
    void updateFunction(AchievementDeed deed);

    // Both deal with all records unless they are given one.
    void runOverListener(std::optional<int> typeId);
    void simulateRunOver(std::optional<int> typeId);
    AchievementSender::Batch batchFor(std::optional<int> typeId);

    void showAchievementCompletedPopup(const ShowAchievementBar& request);

    AchievementNeeds needs;
    AchievementSender sender;
    UsingData usingData;
    bool active; // the tutorial's run counts for nothing
    Handle<AchievementBanner> banner;
    Scope scope;
};

} // namespace tombrelle
