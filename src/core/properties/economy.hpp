// What things cost and what pays, in stars. A run yields about five, so the rewards carry the first hour: two or
// three challenges buy a character. The prices of the power-ups are in powerups.json.
#pragma once

#include <array>

namespace tombrelle {

struct FreeGift {
    int time = 0; // seconds to wait
    int reward = 0;
};

enum class ChallengeReward { stars, character };

namespace properties {

inline constexpr int startingCurrency = 125;

inline constexpr int currencyCharacterUnlockAmount = 100;
inline constexpr int levelOnePowerupCost = 80;
inline constexpr int starsReviveCost = 20;
inline constexpr int defaultSkipChallengePrice = 60;
inline constexpr int additionalSkipChallengePrice = 20;

inline constexpr int currencyChallengeRewardAmount = 40;
inline constexpr int rewardVideoCurrencyAmount = 30;
inline constexpr int currencyToAddOnVideoWatched = 25;
inline constexpr std::array dailyRewardsDaysRewards{30, 50, 75, 100, 200};

inline constexpr std::array<FreeGift, 6> freeGiftData{
    {{2 * 60, 25}, {5 * 60, 40}, {10 * 60, 50}, {20 * 60, 70}, {35 * 60, 90}, {55 * 60, 125}}};

// The rewards of ten challenges in a row, after which they repeat.
inline constexpr std::array challengesRewards{
    ChallengeReward::stars,     ChallengeReward::stars,    ChallengeReward::stars, ChallengeReward::stars,
    ChallengeReward::character, ChallengeReward::stars,    ChallengeReward::stars, ChallengeReward::stars,
    ChallengeReward::stars,     ChallengeReward::character};

// The first stands in for a character when none is left to win.
inline constexpr std::array challengeRewardNames{ChallengeReward::stars, ChallengeReward::character};

} // namespace properties
} // namespace tombrelle
