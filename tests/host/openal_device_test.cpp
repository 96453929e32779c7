/*
 * Plays generated WAV files on an OpenAL loopback device, mixes them without a sound card and
 * checks the level at given times. ramp writes files whose level tells the position in them, run
 * mixes frame by frame and adds the left channel to left, and levelAt reads it by the millisecond.
 * left grows with each run until a test clears it, so times count from the last clearing.
 */
#include "host/sound/openal_device.hpp"
#include "host/sound/silent_audio_device.hpp"
#include "support/folders.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>

namespace tombrelle::test {

namespace {

constexpr int rate = OpenAlDevice::sampleRate;
constexpr int samplesPerFrame = rate / 60;

class Mixing : public testing::Test {
protected:
    // A file that climbs evenly between two levels, so that a sample tells where in the file it came from.
    std::filesystem::path ramp(const std::string& name, int time, double from, double to, int channels = 2) const {
        const int length = rate * time / 1000;
        std::vector<short> samples;
        for (int i = 0; i < length; ++i)
            samples.insert(samples.end(), channels, static_cast<short>(from + (to - from) * i / length));

        std::filesystem::path file = folder.path() / (name + ".wav");
        SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* const output = sf_open(file.c_str(), SFM_WRITE, &format);
        // The length counts frames, each of which holds one sample for every channel.
        sf_writef_short(output, samples.data(), length);
        sf_close(output);
        return file;
    }

    void run(int time) {
        for (int frame = 0; frame < time * 60 / 1000; ++frame) {
            std::array<std::int16_t, 2 * samplesPerFrame> samples{};
            // Has to come before the mixing: sounds started since the last frame wait for it and
            // then begin together.
            device->commit();
            device->mix(samples);
            for (int i = 0; i < samplesPerFrame; ++i)
                left.push_back(samples[2 * i]);
        }
    }

    int levelAt(int time) const { return left.at(rate * time / 1000); }

    TemporaryFolder folder;
    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::openLoopback();
    std::vector<int> left;
};

} // namespace

TEST_F(Mixing, TheSoundsOfOneFrameStartOnOneSample) {
    device->start(1, device->loadSound(ramp("up", 200, 8000, 12000)), {});
    std::array<std::int16_t, 64> meanwhile{};
    // Mixes 32 frames between the two starts, without a commit. If the first sound began here, it
    // would run ahead of the second, and the two opposite ramps would no longer cancel out.
    device->mix(meanwhile);
    device->start(32, device->loadStream(ramp("down", 200, -8000, -12000)), {});
    run(300);
    EXPECT_LE(std::ranges::max(left), 4);
    EXPECT_GE(std::ranges::min(left), -4);
}

TEST_F(Mixing, SoundsAndStreamsHeedOffsetPitchGainLoopingAndPauses) {
    const std::filesystem::path file = ramp("ramp", 2000, 0, 20000);
    for (const auto& sound : {device->loadSound(file), device->loadStream(file)}) {
        left.clear();
        device->setGain(3, 0.5);
        // The file climbs by 10 a millisecond, so at time t the level is (400 + 2t) * 10 * 0.5. At
        // 100 that is 3000; at 900 the position of 2200 has wrapped round to 200, which gives
        // 1000. The pause from 1000 to 1500 does not move the position, so 1600 reads as 1100
        // would: 3000 again.
        device->start(3, sound, {.startAt = 400, .pitch = 2, .looping = true});
        run(1000);
        device->setPaused(true);
        run(500);
        device->setPaused(false);
        run(500);
        device->stop(3);
        run(200);

        for (const auto& [time, level] :
             {std::pair{100, 3000}, {700, 9000}, {900, 1000}, {1400, 0}, {1600, 3000}, {2100, 0}})
            EXPECT_NEAR(levelAt(time), level, 30) << "at " << time << " ms";
    }
}

TEST_F(Mixing, MonoIsAsLoudAsStereoAtAnyGain) {
    for (const int channels : {1, 2}) {
        const std::filesystem::path file = ramp(fmt::format("level{}", channels), 200, 10000, 10000, channels);
        for (const auto& sound : {device->loadSound(file), device->loadStream(file)}) {
            for (const double gain : {1.0, 0.5}) {
                left.clear();
                device->setGain(1, gain);
                device->start(1, sound, {});
                // Longer than the sound's 200 ms, so it has ended before the next case starts.
                run(300);
                EXPECT_NEAR(levelAt(100), 10000 * gain, 5) << channels << " channels at " << gain;
            }
        }
    }
}

TEST_F(Mixing, ALongSoundGoesOnFromItsFileWhereItsBufferEndsAndThenFallsSilent) {
    for (const int channels : {1, 2}) {
        left.clear();
        device->start(2, device->loadSound(ramp(fmt::format("long{}", channels), 3000, 0, 30000, channels)), {});
        run(3500);
        // At 10 a millisecond, a gap or a repeat of 4 ms where buffer and file meet would put the
        // level 40 off, more than the 30 allowed.
        for (const int time : {100, 371, 372, 1000, 2900})
            EXPECT_NEAR(levelAt(time), 10 * time, 30) << channels << " channels at " << time << " ms";
        EXPECT_NEAR(levelAt(3200), 0, 4) << channels;
    }
}

TEST_F(Mixing, AStreamThatRanDryGoesOnWhereItWas) {
    device->start(1, device->loadStream(ramp("long", 3000, 0, 30000)), {});
    run(500);
    // Two seconds of both channels, mixed in one call with no commit in between to refill the
    // stream, so it runs dry.
    std::vector<std::int16_t> stall(2 * 2 * rate);
    device->mix(stall);
    run(500);
    // The stall is not in left, so 900 is 400 ms into the second run: 400 * 10 = 4000 above the
    // highest level heard before the stream ran dry.
    EXPECT_NEAR(levelAt(900), std::ranges::max(stall) + 4000, 30);
}

// A rising mono sound and a falling stereo one cancel out for as long as they keep in step.
TEST_F(Mixing, LongSoundsThatRanDryTogetherGoOnInStep) {
    device->start(1, device->loadSound(ramp("rising", 4000, 0, 20000, 1)), {});
    device->start(2, device->loadSound(ramp("falling", 4000, 0, -20000, 2)), {});
    run(500);
    std::vector<std::int16_t> stall(2 * 2 * rate);
    device->mix(stall);
    run(1000);
    // 700 ms after the stall; if one sound had resumed ahead of the other, their sum would have
    // left 0.
    EXPECT_NEAR(levelAt(1200), 0, 8);
    for (std::size_t frame = 0; frame < stall.size() / 2; frame += 441)
        EXPECT_NEAR(stall[2 * frame], 0, 8) << "in the stall, at frame " << frame;
}

TEST_F(Mixing, WithOrWithoutASoundCardFilesHaveTheSameLengthOrAreRefused) {
    SilentAudioDevice silent;
    // The silent device has to read files just as the real one does, so that a run without sound
    // keeps the same durations and refuses the same files.
    for (AudioDevice* const card : std::array<AudioDevice*, 2>{device.get(), &silent}) {
        const auto sound = card->loadSound(ramp("jump", 300, 0, 0));
        EXPECT_EQ(sound->name, "jump");
        EXPECT_DOUBLE_EQ(sound->duration, 300);
        EXPECT_EQ(card->loadSound(folder.path() / "missing.ogg"), nullptr);
        EXPECT_EQ(card->loadStream(folder.write("broken.ogg", "not a sound")), nullptr);
    }
}

} // namespace tombrelle::test
