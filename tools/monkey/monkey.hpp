// Plays the game the way a careless child would: random taps on and off the buttons, drags, the back key, suspends,
// clock jumps, every ending of every outside service, and restarts. Between its pranks it checks that the game holds
// together, and from wherever it stops, that a player who only waits and presses what is visible gets to a run.
#pragma once

#include "engine/random.hpp"
#include "monkey/profile_starts.hpp"
#include "playtest/playtest.hpp"

#include <deque>
#include <optional>
#include <string>

namespace tombrelle {

class Bot;
struct Belongings;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::string device = "iphone";
    ProfileStart start = ProfileStart::fresh;
    double gameTime = 10 * 60'000; // in milliseconds, restarts and all
    bool trace = false;            // prints each prank to standard error before it is played
};

struct MonkeyReport {
    std::optional<std::string> fault; // the first rule that broke
    double gameTime = 0;
    int pranks = 0;
    int restarts = 0;
    int runsTaken = 0;                  // the runs begun from a recovery, each of which took a tap
    std::deque<std::string> lastPranks; // what led up to the fault
    std::vector<std::string> lastLog;   // and what the game did meanwhile
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();

    // Plays for the options' game time, or until a rule breaks.
    MonkeyReport play();

private:
    // One random thing that a player could do.
    void prank();
    void note(std::string prank);
    void keepEndOfLog();

    // Each throws a fault when its rule breaks.
    void checkRules();
    void checkCounterAtRest();
    void recover();
    int jump(Bot& bot, int landings);
    void relaunchAfterQuitting();

    // Milliseconds of game time, across restarts.
    double played() const { return playedBefore + game->now(); }
    bool isIOS() const;
    bool isInRun() const;
    void restart();
    void wait(double time);

    MonkeyOptions options;
    Random random;
    std::unique_ptr<Playtest> game;
    std::unique_ptr<Belongings> owned;
    MonkeyReport report;
    double playedBefore = 0;
};

} // namespace tombrelle
