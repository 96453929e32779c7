/*
 * Starts the game on each known device, and checks that a restart saves a value which had only
 * been changed in memory.
 */
#include "core/profile/player.hpp"
#include "harness/journey.hpp"
#include "host/devices.hpp"

namespace tombrelle::test {

using Launch = Journey;

TEST_F(Launch, TheGameStartsOnEveryDevice) {
    for (const std::string& device : deviceNames()) {
        SCOPED_TRACE(device);
        options.launch.device = device;
        Playtest& game = start();
        EXPECT_FALSE(game.host().hasExited());
        EXPECT_TRUE(game.player().ownsCharacter(game.player().chosenCharacter().id));
    }
}

TEST_F(Launch, AnExitKeepsWhatWasNotWrittenYet) {
    options.profile = {{"bestScore", 12}};
    Playtest& game = start();
    EXPECT_EQ(game.player().getBestScore(), 12);

    // Without doNotWriteToFile the score could already be on disk, and the restart would prove
    // nothing.
    game.player().setValue(keys::bestScore, 13, doNotWriteToFile);
    game.restart();
    EXPECT_EQ(game.profile()["bestScore"], 13);
}

} // namespace tombrelle::test
