// Plays sound through OpenAL, on the sound card or into memory. Keep one at a time, and longer than its sounds.
#pragma once

#include "engine/audio/audio_device.hpp"

#include <cstdint>
#include <span>

namespace tombrelle {

class OpenAlDevice : public AudioDevice {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;

    // Answers null when there is no sound card.
    static std::unique_ptr<OpenAlDevice> openSoundCard();

    // A device whose time passes only in `mix`. Throws when OpenAL has none.
    static std::unique_ptr<OpenAlDevice> openLoopback();

    struct Output;
    explicit OpenAlDevice(std::unique_ptr<Output> output);
    ~OpenAlDevice() override;

    std::shared_ptr<Sound> loadSound(const std::filesystem::path& file) override;
    std::shared_ptr<Sound> loadStream(const std::filesystem::path& file) override;
    void start(int voice, const std::shared_ptr<Sound>& sound, const Playback& playback) override;
    void stop(int voice) override;
    void setGain(int voice, double gain) override;
    void setPaused(bool paused) override;
    void commit() override;

    // Fills the span with a loopback device's next samples, left and right in turn.
    void mix(std::span<std::int16_t> samples);

private:
    bool feedVoices();
    void startCuedVoices();

    std::unique_ptr<Output> output;
    bool isPaused = false;
    bool streamsChanged = false; // streams started, stopped or took pieces since the decoder was last woken
    bool mixWaits = false;       // for the decoder to catch up, before a mix into memory
};

} // namespace tombrelle
