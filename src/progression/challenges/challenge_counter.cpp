/*
 * Applies deeds and run ends to one challenge record and a count of tries, both held by reference,
 * so each change lands in the caller's data. A deed goes from `count` through `advance` to
 * `testTargets`, and a met target leads to `reachGoal`, which completes the challenge or notes one
 * good run of several. Two flags steer the rest: a blocked record accepts no more deeds for its
 * count until the run is over, and a waiting one is judged only at that point. `arm` sets both
 * flags, so it belongs before the first deed.
 */
#include "progression/challenges/challenge_counter.hpp"

namespace tombrelle {

void ChallengeCounter::arm(int bestScore) {
    // Without `runOverListener` a count already begun is kept, so a total gathered over several
    // runs can be resumed.
    if (!record.dontCollect && (!record.currentValue || record.runOverListener))
        record.currentValue = 0;
    if (record.objective == ChallengeObjective::highScore)
        record.valueX = bestScore + 1;
    record.blockedUntilRunOverEvent = false;
    record.waitingForRunOverToCompleteChallenge = record.dontCollect;
}

ChallengeOutcome ChallengeCounter::count(const ChallengeDeed& deed) {
    if (!isOpen())
        return ChallengeOutcome::none;
    const ChallengeOutcome outcome = isAbout(deed) ? advance(deed) : ChallengeOutcome::none;

    constexpr ChallengeCondition noStars{.objective = ChallengeObjective::currency, .dontCollect = true};
    // Openness is asked again because `advance` may just have completed the challenge. A star
    // picked up under the "no stars" condition spoils the run, whatever the objective is.
    if (isOpen() && record.condition == noStars && deed.objective == ChallengeObjective::currency)
        blockProgressUntilRunOver(true);
    return outcome;
}

RunOverResult ChallengeCounter::countRunOver() {
    // The run itself counts as a deed before `closeRun` lifts a block, so a run that was spoiled
    // on the way is refused by `accepts`.
    RunOverResult result{.outcome = count({.objective = ChallengeObjective::run})};
    // If that deed was noted as a good run, `reachGoal` has already cleared the waiting flag, so
    // the same run is not counted again here.
    if (isOpen() && record.waitingForRunOverToCompleteChallenge) {
        if (!record.dontCollect)
            record.currentValue = 0;
        result.outcome = reachGoal();
    }
    if (!isOpen())
        return result;

    if (record.runOverListener)
        result.nearMiss = closeRun();
    else
        ++tries;
    return result;
}

void ChallengeCounter::complete() {
    record.waitingForRunOverToCompleteChallenge = false;
    record.success = true;
    tries = 0;
}

bool ChallengeCounter::isAbout(const ChallengeDeed& deed) const {
    return record.objective == deed.objective ||
           (record.objective == ChallengeObjective::highScore && deed.objective == ChallengeObjective::score);
}

bool ChallengeCounter::accepts(const ChallengeDeed& deed) const {
    const bool otherPowerup = record.valuePowerUp && deed.powerup && deed.powerup != record.valuePowerUp;
    // A deed with no powerup under way also fails this test, as an empty value differs from the
    // one asked for.
    const bool wrongMoment = record.duringPowerup && deed.runningPowerup != record.duringPowerup;
    return !record.blockedUntilRunOverEvent && !otherPowerup && !wrongMoment;
}

ChallengeOutcome ChallengeCounter::advance(const ChallengeDeed& deed) {
    using enum ChallengeObjective;
    if (deed.objective == buyCharacter || deed.objective == revive || deed.objective == unlockPowerUp)
        return reachGoal();
    if (!accepts(deed))
        return ChallengeOutcome::none;
    // Here an accepted deed is a failure: the block clears the waiting flag, which would otherwise
    // have reached the goal at the end of the run.
    if (record.dontCollect) {
        blockProgressUntilRunOver(record.continuousRuns);
        return ChallengeOutcome::none;
    }
    record.currentValue = record.currentValue.value_or(0) + deed.value;
    return testTargets();
}

ChallengeOutcome ChallengeCounter::testTargets() {
    const int value = record.currentValue.value_or(0);
    if (!record.valueX || value < *record.valueX)
        return ChallengeOutcome::none;
    if (!record.exactValue && !record.betweenValue)
        return reachGoal();

    // The player still has to stop in time.
    const int limit = record.betweenValue ? record.valueY.value_or(*record.valueX) : *record.valueX;
    // With an exact 5, a count of 5 waits for the run to end and 6 blocks it. With 5 to 8, the
    // counts 5 to 8 wait and 9 blocks.
    if (value <= limit) {
        record.waitingForRunOverToCompleteChallenge = true;
        return ChallengeOutcome::none;
    }
    blockProgressUntilRunOver(record.betweenValue && record.continuousRuns);
    if (!record.betweenValue && record.continuousRuns)
        record.currentCompleteRunsValue = 0;
    return ChallengeOutcome::none;
}

ChallengeOutcome ChallengeCounter::reachGoal() {
    if (record.runsAmount) {
        record.currentCompleteRunsValue = record.currentCompleteRunsValue.value_or(0) + 1;
        // With three runs asked for, the first two raise the count to 1 and 2 and return
        // `goodRun`; the third makes it 3 and completes the challenge.
        if (record.currentCompleteRunsValue < record.runsAmount) {
            if (!record.continuousRuns)
                tries = 0;
            blockProgressUntilRunOver(false); // so that the same run cannot count twice
            return ChallengeOutcome::goodRun;
        }
    }
    complete();
    return ChallengeOutcome::completed;
}

void ChallengeCounter::blockProgressUntilRunOver(bool clearProgress) {
    record.waitingForRunOverToCompleteChallenge = false;
    record.blockedUntilRunOverEvent = true;
    if (clearProgress)
        record.clearProgressOnUnblock = true;
}

std::optional<ChallengeProgress> ChallengeCounter::closeRun() {
    std::optional<ChallengeProgress> nearMiss;
    // The cases exclude each other, so a blocked run never yields a near miss. The near miss
    // copies the record before its count is emptied below.
    if (record.blockedUntilRunOverEvent)
        liftBlock();
    else if (record.continuousRuns)
        breakStreak();
    else if (record.runsAmount)
        ++tries;
    else if (record.inOneRun && record.currentValue < record.valueX)
        nearMiss = record;

    if (!record.dontCollect) {
        countTry();
        record.currentValue = 0;
    }
    return nearMiss;
}

void ChallengeCounter::liftBlock() {
    record.blockedUntilRunOverEvent = false;
    // A target that is absent or 0 needs no deed to be reached, so the next run waits for its end
    // from the start.
    record.waitingForRunOverToCompleteChallenge = record.dontCollect || record.valueX.value_or(0) == 0;
    if (record.clearProgressOnUnblock && record.continuousRuns) {
        record.clearProgressOnUnblock = false;
        breakStreak();
    }
}

// For runs in a row, a try is a streak that was begun and lost.
void ChallengeCounter::breakStreak() {
    if (record.currentCompleteRunsValue > 0)
        ++tries;
    record.currentCompleteRunsValue = 0;
}

void ChallengeCounter::countTry() {
    if (!record.continuousRuns && (record.inOneRun || record.condition))
        ++tries;
}

} // namespace tombrelle
