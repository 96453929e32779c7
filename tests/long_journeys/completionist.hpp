// Plays a new profile to the end of the game as a patient player would: it only touches what it sees, answers
// dialogs, leaves the game and comes back, and lets days pass; it never buys anything with money. What it decides
// from, it reads from the profile, where a player would read it on the screens.
#pragma once

#include "core/profile/achievement_record.hpp"
#include "playtest/bot.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tombrelle {
struct Dialog;
}

namespace tombrelle::test {

// What the way to the end took.
struct Tally {
    int runs = 0;
    int days = 0; // that passed since the first launch
    int starsEarned = 0;
    int starsSpent = 0;
};

// How the next run is played.
struct RunPlan {
    Appetites appetites{.stars = Appetite::seek, .powerups = Appetite::seek};
    int stopAt = 80;                // the score at which the bot misses on purpose
    std::optional<int> starsAtMost; // beyond these, stars are let pass
    bool revive = false;
    bool untilGoal = false; // plays on past `stopAt` until the challenge's goal holds
};

class Completionist {
public:
    explicit Completionist(Playtest& game);

    // Plays on until the statistics read 100 %, or until the day limit; answers whether the end was reached.
    bool playToTheEnd(int dayLimit);

    const Tally& tally() const { return count; }

    // What is still missing, in words.
    std::string missing();

private:
    static constexpr int runsADay = 12;
    static constexpr int longestRun = 300;
    static constexpr int nestEgg = 520; // the achievement wants 500 at once

    bool isComplete();
    bool atRest();
    void settleInMenu();
    bool claimGoodNews();
    const AchievementRecord* achievement(std::string_view name);
    bool achieved(std::string_view name);
    int balance();

    void spend();
    bool buyPowerup(int reserve);
    bool drawCharacter(int reserve = 0);
    void pressInMenu(std::string_view name);
    void pressOnScreen(std::string_view name);
    void leaveScreen();
    void showOff();
    void chooseForAchievements();
    std::optional<int> characterWanted();
    std::vector<int> likedCharacters();
    int chosen();
    void turnWheel(int wanted);
    void answerDialog();
    static bool isVideo(const Dialog* dialog);
    void finishVideo();
    RunPlan planRun();
    void playRun();
    void passADay();
    void noteStars();

    Playtest& game;
    Bot bot;
    Tally count;
    int lastBalance = 0;
};

} // namespace tombrelle::test
