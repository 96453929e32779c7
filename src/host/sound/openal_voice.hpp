// One OpenAL source and the sound it plays. A sound is first cued, so that several voices can begin together.
#pragma once

#include "host/sound/openal_sounds.hpp"

#include <array>

namespace tombrelle {

class OpenAlVoice {
public:
    OpenAlVoice();
    ~OpenAlVoice();
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void cue(std::shared_ptr<Sound> next, const AudioDevice::Playback& how);
    bool isCued() const { return cued; }
    bool isReadyBy(std::chrono::steady_clock::time_point deadline) const;

    // Hands the cued sound to the source, and answers that source for the caller to play.
    ALuint arm();

    void stop();
    void setGain(double gain);

    // Tops up a stream.
    void feed();

    ALuint source() const { return id; }
    ALint state() const;

private:
    // Together about three quarters of a second, which outlasts any ordinary stall.
    static constexpr int streamBufferCount = 8;
    static constexpr int streamBufferFrames = 4096;

    void queueNextPiece(SoundFile& file);
    void matchLevelOf(int channels);

    ALuint id = 0;
    std::shared_ptr<Sound> sound;
    AudioDevice::Playback playback;
    bool cued = false;
    double gain = 1;
    double levelScale = 1;

    std::optional<SoundFile> stream;
    std::array<OpenAlBuffer, streamBufferCount> streamBuffers;
    int nextStreamBuffer = 0;
};

} // namespace tombrelle
