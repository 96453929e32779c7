// Stands in for a missing sound card. It reads how long each sound is, since the game keeps time by that.
#pragma once

#include "engine/audio/audio_device.hpp"

namespace tombrelle {

class SilentAudioDevice : public AudioDevice {
public:
    std::shared_ptr<Sound> loadSound(const std::filesystem::path& file) override;
    std::shared_ptr<Sound> loadStream(const std::filesystem::path& file) override { return loadSound(file); }

    void start(int, const std::shared_ptr<Sound>&, const Playback&) override {}
    void stop(int) override {}
    void setGain(int, double) override {}
    void setPaused(bool) override {}
    void commit() override {}
};

} // namespace tombrelle
