// What the engine needs of a sound card: numbered voices that each play one sound. The host implements it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tombrelle {

class Sound {
public:
    Sound(std::string name, double duration) : name(std::move(name)), duration(duration) {}
    virtual ~Sound() = default;

    const std::string name; // the file's, without folder and extension
    const double duration;
};

inline constexpr int audioChannelCount = 32;

class AudioDevice {
public:
    struct Playback {
        double startAt = 0;
        double pitch = 1;
        bool looping = false;
    };

    virtual ~AudioDevice() = default;

    // Both answer null for a file that cannot be read. A stream is decoded while it plays.
    virtual std::shared_ptr<Sound> loadSound(const std::filesystem::path& file) = 0;
    virtual std::shared_ptr<Sound> loadStream(const std::filesystem::path& file) = 0;

    // Voices count from 1 to `audioChannelCount`. Starting one replaces what it played.
    virtual void start(int voice, const std::shared_ptr<Sound>& sound, const Playback& playback) = 0;
    virtual void stop(int voice) = 0;
    virtual void setGain(int voice, double gain) = 0;
    virtual void setPaused(bool paused) = 0;

    // Ends a frame: the sounds started since the last call begin together, on one sample, and streams are fed.
    virtual void commit() = 0;
};

} // namespace tombrelle
