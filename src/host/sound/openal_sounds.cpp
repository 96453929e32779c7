/*
 * Decodes a sound's beginning on another thread, and fills the OpenAL buffer on the thread that
 * first asks for it.
 */
#include "host/sound/openal_sounds.hpp"

namespace tombrelle {

void OpenAlBuffer::fill(std::span<const std::int16_t> values, int channels, int rate) {
    alBufferData(id, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, values.data(),
                 static_cast<ALsizei>(values.size_bytes()), rate);
}

OpenAlSound::OpenAlSound(std::string name, SoundFile opened, std::filesystem::path path, std::int64_t bufferedFrames)
    : Sound(std::move(name), opened.duration()), file(std::move(path)), channels(opened.channelCount()),
      rate(opened.sampleRate()), frames(opened.frameCount()), bufferedFrames(std::min(bufferedFrames, frames)),
      decoding(std::async(
          std::launch::async, [count = this->bufferedFrames](SoundFile owned) { return owned.read(count); },
          std::move(opened))) {}

// An invalid future means that `buffer` has already collected the samples.
bool OpenAlSound::isDecodedBy(std::chrono::steady_clock::time_point deadline) const {
    return !decoding.valid() || decoding.wait_until(deadline) == std::future_status::ready;
}

ALuint OpenAlSound::buffer() {
    // `get` waits, and leaves the future invalid, so the buffer is filled once and later calls
    // just return its id.
    if (decoding.valid()) {
        const Samples samples = decoding.get();
        decoded.fill(samples.values, samples.channels, samples.rate);
    }
    return decoded.id;
}

} // namespace tombrelle
