/*
 * Judges from plain values whether a revive can be offered and why. A run qualifies by ending just
 * short of the current challenge or of the best score, and the player must also have unlocked
 * revives, be able to pay and not have used one yet.
 */
#include "gameplay/revive/revive_rule.hpp"

#include "core/profile/challenge_records.hpp"
#include "core/properties/revive.hpp"

#include <cmath>

namespace tombrelle {
namespace {

// The floor widens the range slightly: a target of 25 and a share of 0.9 give 22.5, so 22 is still
// enough. Reaching the target does not count as falling short.
bool fellJustShort(int value, int target, double share) {
    return value < target && value >= std::floor(target * share);
}

bool isNearBest(int score, int bestScore) {
    return bestScore >= properties::requiredHighscoreForRevive &&
           fellJustShort(score, bestScore, properties::closeToHighscoreMultiplier);
}

bool isNearSuccess(const ChallengeProgress& challenge) {
    // This holds for both ways below: a challenge without a value or a target, or with its target
    // already reached, is never near success.
    if (!challenge.currentValue || !challenge.valueX || *challenge.currentValue >= *challenge.valueX)
        return false;
    const bool nearTarget =
        fellJustShort(*challenge.currentValue, *challenge.valueX, properties::reviveCondition1Multiplier);
    // The ceiling rounds the demand up: half of 5 runs means at least 3 complete ones.
    const bool mostRunsDone = challenge.currentCompleteRunsValue && challenge.runsAmount &&
                              *challenge.currentCompleteRunsValue >=
                                  std::ceil(*challenge.runsAmount * properties::reviveCondition2Multiplier);
    return (challenge.revive1 && !challenge.blockedUntilRunOverEvent && nearTarget) ||
           (challenge.revive2 && mostRunsDone);
}

} // namespace

// Both causes can be true together, and they are filled in even when possible is false.
ReviveVerdict judgeRevive(const ReviveSituation& situation) {
    const bool nearChallenge = situation.challenge && isNearSuccess(*situation.challenge);
    const bool nearBest = isNearBest(situation.score, situation.bestScore);
    const bool canPay = situation.videoReady || situation.stars >= properties::starsReviveCost;
    const bool unlocked = situation.lastCompletedChallengeIndex >= properties::requiredChallengeNumberForRevive;
    return {.possible = unlocked && canPay && !situation.reviveUsed && (nearChallenge || nearBest),
            .causeOfChallenge = nearChallenge,
            .causeNearHighscore = nearBest};
}

} // namespace tombrelle
