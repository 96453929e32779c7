#include "host/sound/sound_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <limits>
#include <span>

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
    // Decoded a little at a time, so that a long sound needs no second copy of itself in floating point.
    constexpr std::int64_t pieceFrames = 4096;
    std::array<float, 2 * pieceFrames> piece{};
    Samples samples{.channels = channels, .rate = rate};
    samples.values.reserve(frameCount * channels);
    for (std::int64_t left = frameCount; left > 0;) {
        const sf_count_t read = sf_readf_float(handle.get(), piece.data(), std::min(left, pieceFrames));
        if (read <= 0)
            break;
        left -= read;
        // A lossy codec may overshoot full scale, which the library's own conversion would wrap around into a click.
        for (const float value : std::span(piece).first(read * channels))
            samples.values.push_back(
                static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * std::numeric_limits<std::int16_t>::max()));
    }
    return samples;
}

} // namespace tombrelle
