// The base of journeys that kill the game at every step of a flow that moves stars or progress, or fail each of its
// disk calls in turn, then launch it again and check the player's books.
#pragma once

#include "harness/books.hpp"
#include "harness/fatal_steps.hpp"
#include "harness/menu_journey.hpp"
#include "support/folders.hpp"

namespace tombrelle::test {

struct Flow {
    Ledger ledger = Ledger::earned;
    // Its first sending is the moment of earning; without one, that is the first change of the books in the game.
    std::string earningEvent;
    std::function<void()> prepare; // up to the tap, uncounted
    std::function<void()> act;     // from the tap to rest
};

// Another program that holds both save files while the game launches.
enum class Hold {
    forWriting,  // it has begun to change them, though nothing of that is on disk yet
    exclusively, // it is writing them, halfway, with their journals beside them, and nobody may read them
};

class DeathJourney : public MenuJourney {
protected:
    // Plays the flow once to count its steps, then once for each step, dying there; after each, a relaunch settles
    // and the books must balance. A quick run tries every disk, SQLite and store call but only some of the frames.
    void dieAtEveryStep(const Flow& flow);

    // The same, with each disk and SQLite call failing in turn, as a full disk or a failing one does.
    void failEveryCall(const Flow& flow, int error);

    // Prepares the flow, then launches again while another program holds the save files, lets it go a while later,
    // and plays on. Then each SQLite call of that launch fails in turn.
    void launchWhileHeld(const Flow& flow, Hold hold);

    void TearDown() override;

private:
    struct Trial {
        StepPlan plan;
        std::optional<Hold> hold;
        int expectedFrame = 0; // about where a death comes, so that the game runs at a phone's pace only then
    };
    struct Played; // what a child that lived to the end saw

    void runTrials(const Flow& flow, const std::vector<Trial>& trials, const Books& before, const Books& after,
                   int earningFrame);
    void runTrials(const Flow& flow, const std::vector<Trial>& trials,
                   const std::vector<std::filesystem::path>& folders, const Books& before, const Books& after,
                   int earningFrame);
    Played count(const Flow& flow, const std::filesystem::path& folder);
    Books booksBefore(const Flow& flow);
    int play(const Flow& flow, const Trial& trial, const std::filesystem::path& trialFolder);
    int settle(const std::filesystem::path& trialFolder);
    Books settled(const std::filesystem::path& trialFolder);
    std::filesystem::path newTrialFolder();

    TemporaryFolder temporary;

    int trialsMade = 0;
    int deathsTried = 0;
    int faultsTried = 0;
    int unbalanced = 0;
    int notReached = 0;
};

} // namespace tombrelle::test
