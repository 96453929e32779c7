// Decides whether a run that has just ended came close enough to something to deserve a second chance.
#pragma once

namespace tombrelle {

struct ChallengeProgress;

enum class RevivePayment { video, stars };

struct ReviveSituation {
    int score = 0;
    int bestScore = 0;
    int lastCompletedChallengeIndex = 0;
    int stars = 0;
    bool videoReady = false;
    bool reviveUsed = false;
    const ChallengeProgress* challenge = nullptr;
};

struct ReviveVerdict {
    bool possible = false;
    bool causeOfChallenge = false;
    bool causeNearHighscore = false;
};

ReviveVerdict judgeRevive(const ReviveSituation& situation);

} // namespace tombrelle
