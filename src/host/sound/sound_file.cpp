#include "host/sound/sound_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <limits>

namespace tombrelle {

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& file) {
    SF_INFO info{};
    SoundFile opened;
    opened.handle = {sf_open(file.c_str(), SFM_READ, &info), sf_close};
    const bool hasKnownLength = info.frames > 0 && info.frames < SF_COUNT_MAX;
    if (!opened.handle || info.channels > 2 || !hasKnownLength)
        return std::nullopt;
    opened.frames = info.frames;
    opened.channels = info.channels;
    opened.rate = info.samplerate;
    return opened;
}

void SoundFile::seek(double time) {
    sf_seek(handle.get(), std::clamp<sf_count_t>(static_cast<sf_count_t>(time * rate / 1000), 0, frames), SEEK_SET);
}

Samples SoundFile::read(std::int64_t frameCount) {
    // A lossy codec may overshoot full scale, which the library's own conversion would wrap around into a click.
    std::vector<float> exact(frameCount * channels);
    exact.resize(sf_readf_float(handle.get(), exact.data(), frameCount) * channels);

    Samples samples{std::vector<std::int16_t>(exact.size() * 2 / channels), rate};
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        const float value = std::clamp(exact[channels == 1 ? i / 2 : i], -1.0F, 1.0F);
        samples.values[i] = static_cast<std::int16_t>(value * std::numeric_limits<std::int16_t>::max());
    }
    return samples;
}

} // namespace tombrelle
