// Follows what the player does, completes the current challenge and sets off all that a completion brings.
#pragma once

#include "progression/challenges/challenge_counter.hpp"
#include "progression/challenges/challenge_ladder.hpp"

namespace tombrelle {

// How a completion is announced, and what becomes of the challenge bar afterwards.
struct CompletionNotice {
    bool betweenRuns = false; // no card follows
    bool regenerate = false;  // the bar is rebuilt
    bool doNotShow = false;   // but stays out of sight
    bool fromCharactersScreen = false;
};

class ChallengesHandler {
public:
    explicit ChallengesHandler(const LadderNeeds& needs);

    ChallengeLadder ladder;
    std::function<void(const CompletionNotice&)> onCompleted;

private:
    void listenToDeeds();
    std::optional<ChallengeCounter> counter();
    void updateCurrentChallengeProgress(ChallengeDeed deed, bool fromCharactersScreen = false);
    void countRunOver();
    void settle(ChallengeOutcome outcome, const CompletionNotice& notice);

    void currentChallengeCompleted(const std::optional<CompletionNotice>& notice);
    void makeAction();
    void unlockBooster();
    void skipAutomatically();
    void skipCurrentChallenge();
    void checkChallenge();

    Scope scope;
    Dispatcher& events;
    Player& player;
    ChallengeFlags& flags;
    RunFlags& run;
};

} // namespace tombrelle
