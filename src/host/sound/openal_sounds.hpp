// The two kinds of sound that the OpenAL device hands out: one held in memory, and one read while it plays.
#pragma once

#include "engine/audio/audio_device.hpp"
#include "host/sound/sound_file.hpp"

#include <AL/al.h>

#include <future>

namespace tombrelle {

class OpenAlBuffer {
public:
    OpenAlBuffer() { alGenBuffers(1, &id); }
    ~OpenAlBuffer() { alDeleteBuffers(1, &id); }
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;

    void fill(const Samples& samples);

    ALuint id = 0;
};

// Decoded on a thread of its own, so that loading it holds up no frame.
class BufferedSound : public Sound {
public:
    BufferedSound(std::string name, SoundFile file);

    bool isDecodedBy(std::chrono::steady_clock::time_point deadline) const;
    int channelCount() const { return channels; }

    // Waits for the decoding to end.
    ALuint buffer();

private:
    int channels;
    std::future<Samples> decoding;
    OpenAlBuffer decoded;
};

class StreamedSound : public Sound {
public:
    StreamedSound(const std::filesystem::path& file, double duration) : Sound(file.stem(), duration), file(file) {}

    const std::filesystem::path file;
};

} // namespace tombrelle
