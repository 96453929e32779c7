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

void SoundFile::seekFrame(std::int64_t frame) {
    sf_seek(handle.get(), std::clamp<sf_count_t>(frame, 0, frames), SEEK_SET);
}

// Decoded a little at a time, so that a long sound needs no second copy of itself in floating point.
std::int64_t SoundFile::read(std::span<std::int16_t> values) {
    constexpr std::int64_t pieceFrames = 4096;
    std::array<float, 2 * pieceFrames> piece{};
    const auto wanted = static_cast<std::int64_t>(values.size()) / channels;
    std::int64_t done = 0;
    while (done < wanted) {
        const sf_count_t read = sf_readf_float(handle.get(), piece.data(), std::min(wanted - done, pieceFrames));
        if (read <= 0)
            break;
        // A lossy codec may overshoot full scale, which the library's own conversion would wrap around into a click.
        std::ranges::transform(std::span(piece).first(read * channels), values.begin() + done * channels,
                               [](float value) {
                                   return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) *
                                                                    std::numeric_limits<std::int16_t>::max());
                               });
        done += read;
    }
    return done;
}

Samples SoundFile::read(std::int64_t frameCount) {
    Samples samples{std::vector<std::int16_t>(frameCount * channels), channels, rate};
    samples.values.resize(read(std::span(samples.values)) * channels);
    return samples;
}

} // namespace tombrelle
