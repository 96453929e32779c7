// The base of tests that play the whole game as a player would.
#pragma once

#include "playtest/playtest.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {

class Journey : public testing::Test {
protected:
    // Long enough for the splash to go and the menu to come to rest.
    static constexpr double startUpTime = 5000;

    // Launches the game with `options` and lets it start up. A second call begins anew, on fresh data.
    Playtest& start();

    // The same, stopping before the first frame.
    Playtest& launch();

    // The profile that the next launch would find if the game died now, read from a copy of the save files. Writes
    // that the game has already handed to its writing thread are let finish first; nothing else is written.
    nlohmann::json profileOnDisk();

    // Closes the game as a player who leaves it does, so that all it has to write is written.
    void end() { playtest.reset(); }

    // A failed journey prints what was on the screen and what happened last.
    void TearDown() override;

    PlaytestOptions options;

    // A preset profile has had today's daily reward, so that its screen does not cover the menu after a run.
    bool isDailyRewardTaken = true;

private:
    std::unique_ptr<Playtest> playtest;
};

} // namespace tombrelle::test
