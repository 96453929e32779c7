// A player with the game's real definitions, a profile in a temporary folder, and a wall clock to set by hand.
#pragma once

#include "core/profile/player.hpp"
#include "support/folders.hpp"

namespace tombrelle::test {

struct TestClock : WallClock {
    UnixSeconds now() const override { return time; }

    UnixSeconds time = 1'800'000'000;
};

struct TestProfile {
    // `saved` is a JSON object of profile values to start with.
    explicit TestProfile(EventLoop& loop, std::string_view saved = "{}")
        : options(loop, clock, {folder.path(), "test"}),
          player(optionsWith(saved), loop.events, clock, characters, powerups) {}

    TemporaryFolder folder;
    TestClock clock;
    const Characters characters = Characters::load(resourceFolder());
    const Powerups powerups = Powerups::load(resourceFolder());
    Options options;
    Player player;

private:
    Options& optionsWith(std::string_view saved) {
        options.readJsonText(saved);
        return options;
    }
};

} // namespace tombrelle::test
