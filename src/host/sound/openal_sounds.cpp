#include "host/sound/openal_sounds.hpp"

namespace tombrelle {

void OpenAlBuffer::fill(const Samples& samples) {
    alBufferData(id, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
}

BufferedSound::BufferedSound(std::string name, SoundFile file)
    : Sound(std::move(name), file.duration()), channels(file.channelCount()),
      decoding(std::async(
          std::launch::async, [](SoundFile owned) { return owned.readAll(); }, std::move(file))) {}

bool BufferedSound::isDecodedBy(std::chrono::steady_clock::time_point deadline) const {
    return !decoding.valid() || decoding.wait_until(deadline) == std::future_status::ready;
}

ALuint BufferedSound::buffer() {
    if (decoding.valid())
        decoded.fill(decoding.get());
    return decoded.id;
}

} // namespace tombrelle
