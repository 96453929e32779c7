// The counting rules of a challenge: what each deed of the player, and the end of each run, does to its record.
#pragma once

#include "core/profile/challenge_records.hpp"

namespace tombrelle {

// Something the player did. Points are the objective `score`, and count for `highScore` as well.
struct ChallengeDeed {
    ChallengeObjective objective = ChallengeObjective::score;
    int value = 1;
    std::optional<PowerupId> powerup;        // the one it is about
    std::optional<PowerupId> runningPowerup; // one that was under way before this landing
};

enum class ChallengeOutcome {
    none,
    goodRun, // one of several runs that are asked for
    completed,
};

struct RunOverResult {
    ChallengeOutcome outcome = ChallengeOutcome::none;
    std::optional<ChallengeProgress> nearMiss; // the record as a run that fell short left it
};

class ChallengeCounter {
public:
    // The tries are those that lead to the offer of a skip.
    ChallengeCounter(ChallengeProgress& record, int& tries) : record(record), tries(tries) {}

    // Readies a new or resumed record for a fresh run.
    void arm(int bestScore);

    ChallengeOutcome count(const ChallengeDeed& deed);
    RunOverResult countRunOver();

    // Whatever is still to be done.
    void complete();

private:
    bool isOpen() const { return record.objective && !record.success; }
    bool isAbout(const ChallengeDeed& deed) const;
    bool accepts(const ChallengeDeed& deed) const;

    ChallengeOutcome advance(const ChallengeDeed& deed);
    ChallengeOutcome testTargets();
    ChallengeOutcome reachGoal();
    void blockProgressUntilRunOver(bool clearProgress);

    std::optional<ChallengeProgress> closeRun();
    void liftBlock();
    void breakStreak();
    void countTry();

    ChallengeProgress& record;
    int& tries;
};

} // namespace tombrelle
