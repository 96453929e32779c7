// The whole sound manager on a device that records what it is asked to play.
#pragma once

#include "presentation/sound/audio_system.hpp"
#include "support/test_toolkit.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {

struct SoundFixture : testing::Test, TestToolkit {
    static constexpr double soundLength = 4000;

    SoundFixture() {
        audioDevice.durationOf = [](const std::string&) { return soundLength; };
    }

    void launch() {
        audioSystem.emplace(SoundContext{engine, engine.audio, player, device, runFlags, audioFlags}, engine.random);
        audioSystem->soundsLoad();
        audioSystem->musicLoad();
    }

    // The sounds that start within that time.
    std::vector<std::string> heardIn(double time) {
        audioDevice.starts.clear();
        wait(time);
        std::vector<std::string> names;
        for (const auto& start : audioDevice.starts)
            names.push_back(start.name);
        return names;
    }

    double loudness(int channel) const { return engine.audio.isPlaying(channel) ? engine.audio.volume(channel) : 0; }

    RunFlags runFlags;
    AudioFlags audioFlags;
    std::optional<AudioSystem> audioSystem;
};

} // namespace tombrelle::test
