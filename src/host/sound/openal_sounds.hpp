// A sound as the OpenAL device keeps it: its beginning decoded into a buffer, which for most sounds is the whole of
// it, and for a long one only enough to play while the rest is read from its file.
#pragma once

#include "engine/audio/audio_device.hpp"
#include "host/sound/sound_file.hpp"

#include <AL/al.h>

#include <future>
#include <span>

namespace tombrelle {

class OpenAlBuffer {
public:
    OpenAlBuffer() { alGenBuffers(1, &id); }
    ~OpenAlBuffer() { alDeleteBuffers(1, &id); }
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;

    void fill(std::span<const std::int16_t> values, int channels, int rate);

    ALuint id = 0;
};

class OpenAlSound : public Sound {
public:
    // The beginning is decoded on a thread of its own, so that loading it holds up no frame.
    OpenAlSound(std::string name, SoundFile file, std::filesystem::path path, std::int64_t bufferedFrames);

    bool isDecodedBy(std::chrono::steady_clock::time_point deadline) const;

    // Waits for the decoding to end.
    ALuint buffer();

    int channelCount() const { return channels; }
    int sampleRate() const { return rate; }
    std::int64_t bufferedFrameCount() const { return bufferedFrames; }
    bool goesOnFromFile() const { return bufferedFrames < frames; }

    const std::filesystem::path file;

private:
    int channels;
    int rate;
    std::int64_t frames;
    std::int64_t bufferedFrames;
    std::future<Samples> decoding;
    OpenAlBuffer decoded;
};

} // namespace tombrelle
