// One OpenAL source and the sound it plays. A sound is first cued, so that several voices can begin together.
#pragma once

#include "host/sound/openal_sounds.hpp"
#include "host/sound/stream_feed.hpp"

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

    // Queues what the stream decoder has ready of a long sound. A source that ran dry and has pieces again must be
    // played again, which the device does for all such voices at once.
    struct Fed {
        bool tookPieces = false;
        bool mustRestart = false;
    };
    Fed feed();

    ALuint source() const { return id; }
    ALint state() const;
    StreamFeed& stream() { return decoded; }

private:
    // About three quarters of a second, which outlasts any ordinary stall of the game.
    static constexpr int streamBufferCount = 8;

    bool queueStreamedPieces();
    void matchLevelOf(int channels);

    ALuint id = 0;
    std::shared_ptr<OpenAlSound> sound;
    AudioDevice::Playback playback;
    bool cued = false;
    bool isStreaming = false;
    double gain = 1;
    double levelScale = 1;

    StreamFeed decoded;
    std::array<OpenAlBuffer, streamBufferCount> streamBuffers;
    int nextStreamBuffer = 0;
};

} // namespace tombrelle
