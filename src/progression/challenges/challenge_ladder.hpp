// Where the player stands on the ladder: chooses the current challenge and keeps its record in the profile.
#pragma once

#include "core/language/language.hpp"
#include "core/profile/player.hpp"
#include "core/properties/ladder.hpp"
#include "core/state/flags.hpp"
#include "progression/challenges/challenges_data.hpp"

namespace tombrelle {

class Random;

struct LadderNeeds {
    EventLoop& loop;
    Player& player;
    const Language& language;
    ChallengeFlags& flags;
    RunFlags& run;
    const ServiceFlags& services;
    Callback initCpsAfterChallengeCompled; // starts the cross-promotion client
};

class ChallengeLadder {
public:
    explicit ChallengeLadder(const LadderNeeds& needs) : needs(needs), player(needs.player) {}

    // Without a readable file there are no challenges.
    void loadChallengeData(const std::filesystem::path& resourceFolder, Random& random);

    // Takes up the saved challenge, or the next one.
    void start(ChallengesData data);
    void setChallenge();

    // Leaves the current entry behind. Its record and its description stay until the next `setChallenge`.
    void stepUp();

    // Stores the number of completed challenges and announces it.
    void saveLastCompletedChallengeIdx();

    const LanguageText& getCurrentChallengeText() const { return description; }

    int index() const { return player.getValue(keys::lastCompletedChallengeIndex); }

    // The same for the player's eyes, who never met the challenges that were skipped automatically.
    int shownIndex() const { return index() - player.getValue(keys::autoSkippedChallenges); }

    bool isFinished() const { return index() >= properties::allChallengesCount; }

private:
    LadderPosition savedPosition() const;
    void standBefore(LadderPosition position);
    void dropUnfinishedRun();
    ChallengeProgress newRecord(LadderPosition position);
    void finish();
    void jumpAhead(int challenges, Random& random);

    LadderNeeds needs;
    Player& player;
    ChallengesData challengesData;
    LanguageText description;
};

} // namespace tombrelle
