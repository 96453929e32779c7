// Decides what the slot beside the start button offers.
#pragma once

#include "platform/wall_clock.hpp"

#include <optional>

namespace tombrelle {

enum class GoodNews { freeGift, rewardVideo, challengeReward, characterUnlock, upgradePowerup };

inline constexpr int goodNewsKinds = 5;

struct GoodNewsFacts {
    bool rewardIsDue = false;
    int challengesCompleted = 0;
    bool canDrawCharacter = false; // one is left, and the stars suffice
    int timesDrawIgnored = 0;
    bool videoIsDue = false;             // one is ready, and the last offer lies enough runs back
    std::optional<UnixSeconds> giftWait; // 0 or less when it is ready; absent once all are opened
    bool giftWasShown = false;
    bool canUpgradePowerup = false;
    int powerupsButtonRunsCount = 0;
};

// In the order of their priority.
enum class GoodNewsRule {
    challengeReward,
    drawForChallenge,
    videoBeforeDraw,
    draw,
    giftReady,
    video,
    giftSoon,
    giftCountdown,
    upgrade,
    upgradeLater, // it is offered only every fourth time
    nothing,
};

GoodNewsRule chooseGoodNews(const GoodNewsFacts& facts);

// Whether the draw may take the place of a widget that has just paid out.
bool mayOfferDrawAfterReward(const GoodNewsFacts& facts);

// The challenge of winning a character comes after this many.
inline constexpr int challengesBeforeDraw = 3;

} // namespace tombrelle
