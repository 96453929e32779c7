// What the challenge ladder asks about the player.
#include "core/log.hpp"
#include "core/profile/all_keys.hpp"
#include "core/profile/player.hpp"
#include "core/properties/ladder.hpp"
#include "core/util/numbers.hpp"

#include <cmath>

namespace tombrelle {

void Player::startDynamicChallenge(const ChallengeDefinition& definition) {
    setValue(keys::currentDynamicChallenge, DynamicChallenge{definition}, doNotWriteToFile);
}

void Player::stopDynamicChallenge() {
    removeValue(keys::currentDynamicChallenge, doNotWriteToFile);
}

// The four averages are computed from the rankings and are matched first; any other name is looked
// up among the profile keys.
double Player::statistic(std::string_view name) const {
    if (name == "averageTopScore")
        return averageTopScore();
    if (name == "averageScore")
        return averageScore();
    if (name == "averageTopCurrency")
        return averageTopCurrency();
    if (name == "averageTopPowerups")
        return averageTopPowerups();

    std::optional<double> found;
    // Keys whose value is not arithmetic are passed over at compile time. A flag counts as
    // arithmetic, so it reads as 1 or 0.
    forEachProfileKey([&]<typename Value>(const ProfileKey<Value>& key) {
        if constexpr (std::is_arithmetic_v<Value>)
            if (key.name == name)
                found = getValue(key);
    });
    consistent(found.has_value(), "A dynamic challenge names no statistic");
    return found.value_or(0);
}

int Player::getValueMultiplied(double number, const ChallengeRules& rules) const {
    const double base = statistic(rules.dynamic.value_or(""));
    // A whole number is added to the statistic, a fraction scales it: with a base of 42, 5 gives
    // 47 and 1.5 gives 63. Note that 1.0 is whole, so it adds one.
    const double sized = number == std::floor(number) ? base + number : base * number;
    // At least 1, since the value is divided by it. With a step of 10, 47 becomes 4.7, then 5,
    // then 50. The outer maximum keeps a small value from being rounded down to 0.
    const double step = std::max(rules.roundValueToNearest, 1);
    return std::max(rounded(rounded((sized > 0 ? sized : 1) / step) * step), 1);
}

ChallengeReward Player::getNextChallengeReward() const {
    const auto& rewards = properties::challengesRewards;
    // The rewards repeat in a cycle. Adding the size before taking 1 away keeps the index from
    // going below zero: with five rewards, 0 leads to entry 4, 1 to entry 0 and 6 to entry 0
    // again.
    return rewards[(getValue(keys::lastCompletedChallengeIndex) + rewards.size() - 1) % rewards.size()];
}

bool Player::canSkipChallenge() const {
    const std::optional<ChallengeProgress>& progress = getValue(keys::currentChallengeProgressOpt);
    if (!progress || progress->allChallengesCompleted)
        return false;
    if (getValue(keys::lastCompletedChallengeIndex) < properties::challengeNumberRequiredForSkip - 1)
        return false;

    const auto& thresholds = properties::challengeRunAmountRequiredForSkip;
    const int runs = getValue(keys::currentChallengeRuns);
    // This limit holds for every kind of challenge. Below it, a run challenge has a limit of its
    // own, and one that is neither kind cannot be skipped yet. The count has to exceed a limit,
    // not just reach it.
    if (runs > thresholds.any)
        return true;
    if (progress->continuousRuns)
        return runs > thresholds.runsInARow;
    return progress->runsAmount && runs > thresholds.severalRuns;
}

} // namespace tombrelle
