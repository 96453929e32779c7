/*
 * Checks the gameplay music by its samples. A recorder stands in for the sound device while the
 * audio system plays three stages, and writes the mix to a file as it notes which stems start in
 * which frame. The stems are then read from their own files, summed and compared with the mix at
 * the place where each loop is due. Frame numbers become places in the mix through
 * samplesPerFrame, so each engine step must be followed by exactly one recorded frame.
 */
#include "host/sound/openal_device.hpp"
#include "host/sound/sound_file.hpp"
#include "playtest/sound_recorder.hpp"
#include "presentation/sound/audio_system.hpp"
#include "support/test_toolkit.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <numeric>

namespace tombrelle::test {
namespace {

constexpr int samplesPerFrame = OpenAlDevice::sampleRate / framesPerSecond;
constexpr int framesPerLoop = 4 * framesPerSecond;
constexpr int loopsPerStage = 3;

// The stems that started in each frame.
using Loops = std::map<int, std::vector<std::string>>;

// Samples of the channels lie interleaved, so a step of one channel count stays on the left; a
// mono file is taken whole.
std::vector<double> leftChannelOf(const std::filesystem::path& file) {
    const Samples samples = SoundFile::open(file).value().readAll();
    std::vector<double> left;
    for (std::size_t index = 0; index < samples.values.size(); index += samples.channels)
        left.push_back(samples.values[index]);
    return left;
}

// The sum of the squares: 1 and -2 give 5.
double energyOf(std::span<const double> samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

Loops recordAllStages(const std::filesystem::path& mixFile) {
    Loops loops;
    int frame = 0;
    SoundRecorder recorder(mixFile, [&](const std::string& name, double) {
        if (name.starts_with("stage"))
            loops[frame].push_back(name);
    });
    TestToolkit game;
    Engine engine(game.renderer, recorder, engineSettings());
    const RunFlags run;
    const AudioFlags flags;
    const AudioSystem audioSystem({engine, engine.audio, game.player, game.device, run, flags}, engine.random);
    const auto step = [&] {
        engine.step();
        recorder.recordFrame();
        ++frame;
    };

    engine.events.dispatch(eventTypeStartGameplayMusic);
    // Gives up after two loops' time, so that music that never starts fails the test instead of
    // hanging it.
    while (loops.empty() && frame <= 2 * framesPerLoop)
        step();
    for (int stage = 0; stage < 3; ++stage) {
        // One step short of the full stage, because the step that started the first loop counts
        // too. If that was frame F and a loop has L frames, the first change is sent just before
        // frame F + 3L, when the fourth loop is due.
        for (int count = 0; count < loopsPerStage * framesPerLoop - 1; ++count)
            step();
        engine.events.dispatch(eventTypeChangeMusicStage);
        engine.events.dispatch(loadNextBeatmachineSounds);
    }
    // Copied before the tail is recorded: loops that start in the tail are not compared, but the
    // last one compared needs it to sound to its end.
    Loops complete = loops;
    for (int count = 0; count < 2 * framesPerSecond; ++count)
        step();
    return complete;
}

std::vector<double> sumOf(const std::vector<std::string>& stems) {
    std::vector<double> sum(framesPerLoop * samplesPerFrame);
    for (const std::string& name : stems) {
        auto stem = leftChannelOf(resourceFolder() / fmt::format("pl/varnel/vq/sounds/ios/{}.mp3", name));
        EXPECT_EQ(stem.size(), sum.size()) << name;
        // A stem of the wrong length has failed the test by now; cut or filled up with silence, it
        // can still be added.
        stem.resize(sum.size());
        std::ranges::transform(sum, stem, sum.begin(), std::plus());
    }
    return sum;
}

// The share of the expected sound's energy by which the mix differs from it, from that sample on.
double difference(std::span<const double> expected, const std::vector<double>& mix, int start) {
    // An exact match gives 0, and silence where the sound should be gives 1.
    double rest = 0;
    for (std::size_t index = 0; index < expected.size(); ++index)
        rest += std::pow(mix.at(start + index) - expected[index], 2);
    return rest / energyOf(expected);
}

// The mixer holds all sound back by a few samples.
int latencyOf(std::span<const double> expected, const std::vector<double>& mix, int start) {
    // Tries each delay shorter than a frame on the first four frames of the sound and takes the
    // one that differs least.
    std::vector<double> differences(samplesPerFrame);
    for (int delay = 0; delay < samplesPerFrame; ++delay)
        differences[delay] = difference(expected.first(4 * samplesPerFrame), mix, start + delay);
    return static_cast<int>(std::ranges::min_element(differences) - differences.begin());
}

TEST(Music, TheStemsOfEveryLoopStartOnOneSampleWithNoSeamBetweenLoops) {
    const TemporaryFolder folder;
    const Loops loops = recordAllStages(folder.path() / "mix.wav");
    const std::vector<double> mix = leftChannelOf(folder.path() / "mix.wav");
    ASSERT_EQ(loops.size(), 3 * loopsPerStage);
    EXPECT_TRUE(loops.rbegin()->second.back().ends_with("synth_2"));

    const auto& [firstFrame, firstStems] = *loops.begin();
    int due = firstFrame * samplesPerFrame;
    due += latencyOf(sumOf(firstStems), mix, due);
    for (const auto& [frame, stems] : loops) {
        EXPECT_LT(difference(sumOf(stems), mix, due), 1e-5) << stems.front();
        // Moves on by the exact length of a loop, not by the frame noted for the next one, so a
        // loop that starts off its sample shows up as a difference.
        due += framesPerLoop * samplesPerFrame;
    }
}

} // namespace
} // namespace tombrelle::test
