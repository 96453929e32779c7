/*
 * Plays a sound of one second on the engine's channels and checks when it ends, which channel it
 * gets and how fades behave. Time moves just when a test steps the engine or waits, and the
 * fixture's count callback records completions.
 */
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

struct AudioChannels : testing::Test, TestEngine {
    Audio& audio = engine.audio;
    std::shared_ptr<Sound> second = std::make_shared<Sound>("second", 1000);
    int completions = 0;
    Callback count = [this] { ++completions; };
};

TEST_F(AudioChannels, ASoundEndsByItsLengthPitchAndLoops) {
    // The engine steps 60 frames a second, so 1000 ms last 60 frames. One loop means one repeat,
    // hence 120; a duration of 100 ms ends after 6.
    const std::pair<PlayOptions, int> cases[] = {
        {{}, 60}, {{.pitch = 2}, 30}, {{.loops = 1}, 120}, {{.startAt = 500}, 30}, {{.duration = 100}, 6}};
    for (auto [options, expectedFrames] : cases) {
        options.onComplete = count;
        audio.play(second, options);
        int frames = 0;
        for (completions = 0; completions == 0; ++frames)
            engine.step();
        EXPECT_EQ(frames, expectedFrames);
    }
}

TEST_F(AudioChannels, AutomaticChoiceSkipsReservedAndBusyChannels) {
    audio.reserveChannels(audioChannelCount - 2);
    // Channels count from 1, and 0 means that none was free. Naming a channel overrides the
    // reservation.
    EXPECT_EQ(audio.play(second), audioChannelCount - 1);
    EXPECT_EQ(audio.play(second), audioChannelCount);
    EXPECT_EQ(audio.play(second), 0);
    EXPECT_EQ(audio.play(second, {.channel = 1}), 1);
}

TEST_F(AudioChannels, StartingOnAFadingChannelEndsTheFadeAndKeepsItsVolume) {
    audio.play(second, {.channel = 1, .onComplete = count});
    audio.fadeOut(1, 200);
    wait(100);
    audio.play(second, {.channel = 1});
    EXPECT_EQ(completions, 0);
    wait(500);
    // The replaced sound still reports its completion, but after play has returned.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_NEAR(audioDevice.gains[1], 0.5, 1e-9);
}

TEST_F(AudioChannels, APauseHoldsAFadeOutWhichThenStopsTheChannel) {
    audio.play(second, {.channel = 1, .loops = PlayOptions::forEver, .onComplete = count});
    audio.fadeOutAll(3000);
    audio.pause();
    wait(5000);
    audio.resume();
    // The pause does not count: 2900 + 100 ms of running time complete the fade of 3000.
    wait(2900);
    EXPECT_EQ(completions, 0);
    wait(100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(audio.volume(2), 1);
}

} // namespace
} // namespace tombrelle::test
