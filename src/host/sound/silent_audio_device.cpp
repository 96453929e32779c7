/*
 * Loads a sound as no more than its file stem and duration, and answers null when the file does
 * not open.
 */
#include "host/sound/silent_audio_device.hpp"

#include "host/sound/sound_file.hpp"

namespace tombrelle {

std::shared_ptr<Sound> SilentAudioDevice::loadSound(const std::filesystem::path& file) {
    const std::optional<SoundFile> opened = SoundFile::open(file);
    return opened ? std::make_shared<Sound>(file.stem(), opened->duration()) : nullptr;
}

} // namespace tombrelle
