// The driver's sound card: it reports each sound that starts, and can write the real mix to a WAV file.
#pragma once

#include "engine/audio/audio_device.hpp"

#include <functional>

struct sf_private_tag;

namespace tombrelle {

class OpenAlDevice;

class SoundRecorder : public AudioDevice {
public:
    using OnStart = std::function<void(const std::string& name, double pitch)>;

    // With no file to write, nothing is decoded or mixed. Throws when the file cannot be made.
    SoundRecorder(const std::filesystem::path& mixFile, OnStart onStart);

    // Adds one frame's worth of sound to the file.
    void recordFrame();

    std::shared_ptr<Sound> loadSound(const std::filesystem::path& file) override { return device->loadSound(file); }
    std::shared_ptr<Sound> loadStream(const std::filesystem::path& file) override { return device->loadStream(file); }
    void start(int voice, const std::shared_ptr<Sound>& sound, const Playback& playback) override;
    void stop(int voice) override { device->stop(voice); }
    void setGain(int voice, double gain) override { device->setGain(voice, gain); }
    void setPaused(bool paused) override { device->setPaused(paused); }
    void commit() override { device->commit(); }

    // Leaves the device as a new launch expects to find it.
    void reset();

private:
    OnStart onStart;
    std::unique_ptr<AudioDevice> device;
    OpenAlDevice* mixer = nullptr;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> wavFile;
};

} // namespace tombrelle
