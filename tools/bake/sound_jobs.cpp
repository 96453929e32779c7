// Sounds: each score is synthesised, brought to its loudness, and encoded as MP3 and as Ogg Vorbis.

#include "files.hpp"
#include "job.hpp"
#include "sound_score.hpp"
#include "sound_synthesis.hpp"

#include <fmt/core.h>
#include <ogg/ogg.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <stdexcept>

namespace tombrelle {

namespace fs = std::filesystem;

namespace {

// The samples of the channels are interleaved. Synthesis delivers two channels, hence the default.
struct Recording {
    std::vector<float> samples;
    int channels = 2;

    std::size_t samplesIn(double seconds) const {
        // Rounds to whole frames before multiplying by the channels, so a length never splits a
        // frame. At a rate of 44100, 0.003 s is 132 frames, or 264 samples in stereo.
        return static_cast<std::size_t>(std::lround(seconds * soundSampleRate) * channels);
    }
};

// Works in place: the write at i never overtakes the reads at 2i and 2i + 1. The samples 1, 3, 5,
// 7 become 2, 6.
void mixToMono(Recording& sound) {
    const std::size_t frames = sound.samples.size() / 2;
    for (std::size_t i = 0; i < frames; ++i)
        sound.samples[i] = (sound.samples[2 * i] + sound.samples[2 * i + 1]) / 2;
    sound.samples.resize(frames);
    sound.channels = 1;
}

// Keeps both ends from clicking. The long fade is also the breath that hides the seam between two loops.
void fadeEdges(Recording& sound) {
    // The gain follows half a cosine wave, from 0 at the very edge through 0.5 halfway to almost
    // 1. A reverse iterator makes the same code fade the end.
    const auto fade = [](auto edge, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i, ++edge) {
            const double progress = static_cast<double>(i) / static_cast<double>(length);
            *edge *= static_cast<float>((1 - std::cos(progress * std::numbers::pi)) / 2);
        }
    };
    // With a quarter of the sound as the limit, the two fades can't overlap, however short the
    // sound is.
    const std::size_t longestFade = sound.samples.size() / 4;
    fade(sound.samples.begin(), std::min(sound.samplesIn(0.003), longestFade));
    fade(sound.samples.rbegin(), std::min(sound.samplesIn(0.08), longestFade));
}

// Loudness is the power of the loudest fifth of a second, which is about as long as the ear sums a sound.
void setLoudness(Recording& sound, double decibels) {
    const std::size_t window = sound.samplesIn(0.2);
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        energy += std::pow(sound.samples[i], 2);
        // A running sum: once the window is full, each new sample pushes out the oldest. A sound
        // shorter than the window is still divided by the full window below, so it counts as
        // quieter and gets more gain.
        if (i >= window)
            energy -= std::pow(sound.samples[i - window], 2);
        mostEnergy = std::max(mostEnergy, energy);
    }
    // Silence would divide by zero below. One NaN or infinite sample spoils the running sum for
    // good, so testing it at the end is enough; `mostEnergy` wouldn't show a NaN, since `std::max`
    // passes over it here.
    if (mostEnergy == 0 || !std::isfinite(energy))
        throw std::runtime_error("it makes no sound");

    // Decibels become an amplitude: -20 dB is 0.1. If the loudest window has a root mean square of
    // 0.05, the gain is 2.
    const double gain = std::pow(10, decibels / 20) / std::sqrt(mostEnergy / static_cast<double>(window));
    for (float& sample : sound.samples)
        sample *= static_cast<float>(gain);
}

void encode(const Recording& sound, const fs::path& file, int format, double compression) {
    SndfileHandle encoder(file, SFM_WRITE, format, sound.channels, soundSampleRate);
    // Has to come before the first write. The level runs from 0, the least compression, to 1, the
    // most.
    encoder.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    // The count is in samples, not frames. The handle closes the file on return, so the caller can
    // then read it back complete.
    if (encoder.write(sound.samples.data(), std::ssize(sound.samples)) != std::ssize(sound.samples))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), encoder.strError()));
}

// The encoder gives the stream a random serial number, which would make no two bakes alike.
void clearOggSerialNumber(const fs::path& file) {
    constexpr std::size_t serialAt = 14;
    constexpr std::size_t serialSize = 4;
    constexpr std::size_t segmentTableAt = 27;

    const std::string content = readWholeFile(file);
    std::vector<unsigned char> bytes(content.begin(), content.end());
    // An Ogg file is a chain of pages. Byte 26 of a page counts its segments, the table from byte
    // 27 gives their lengths, and the body follows. Two segments of 255 and 10 bytes make a header
    // of 29 bytes and a body of 265.
    for (std::span rest(bytes); !rest.empty();) {
        const auto segments = rest.subspan(segmentTableAt, rest[segmentTableAt - 1]);
        const auto header = rest.first(segmentTableAt + segments.size());
        const auto body = rest.subspan(header.size(), std::accumulate(segments.begin(), segments.end(), 0U));
        std::ranges::fill(header.subspan(serialAt, serialSize), 0);
        ogg_page page{header.data(), std::ssize(header), body.data(), std::ssize(body)};
        // The checksum covers the serial number too, so it has to be computed anew, or decoders
        // would reject the page.
        ogg_page_checksum_set(&page);
        rest = rest.subspan(header.size() + body.size());
    }
    writeWholeFile(file, std::string(bytes.begin(), bytes.end()));
}

// The order matters: the mix to mono sets the channel count that the later lengths use, and the
// fades come before the loudness because they take energy away. Errors get the sound's name, as
// one score file holds several sounds.
void bakeSound(const std::string& orchestra, const SoundScore& score, const fs::path& mp3, const fs::path& ogg) try {
    Recording sound{.samples = synthesise(orchestra + score.notes, score.seconds)};
    if (score.channels == 1)
        mixToMono(sound);
    fadeEdges(sound);
    setLoudness(sound, score.loudness);
    encode(sound, mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0.2);
    encode(sound, ogg, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.4);
    clearOggSerialNumber(ogg);
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", score.name, error.what()));
}

} // namespace

Jobs soundJobs(const BakeFolders& folders) {
    const fs::path sources = folders.assets / "sounds";
    const fs::path target = folders.resources / "pl/varnel/vq/sounds";

    std::string orchestra;
    // The instruments are shared by the sounds of all score files and joined in the sorted order
    // of their paths.
    for (const fs::path& file : filesBelow(sources, ".orc"))
        orchestra += readWholeFile(file);

    Jobs jobs;
    for (const fs::path& file : filesBelow(sources, ".score")) {
        std::vector<SoundScore> scores;
        try {
            scores = readSoundScores(file);
        } catch (const std::exception& error) {
            // Reported with the other failures, so that one bake names every broken source.
            jobs.push_back(
                {.inputs = {file}, .run = [fault = std::string(error.what())] { throw std::runtime_error(fault); }});
            continue;
        }
        for (const SoundScore& score : scores) {
            const fs::path mp3 = target / "ios" / (score.name + ".mp3");
            const fs::path ogg = target / "android" / (score.name + ".ogg");
            // The whole orchestra is part of the recipe, so a change to any instrument makes every
            // sound stale. Editing a score file does so for each sound in it.
            jobs.push_back({.inputs = {file}, .outputs = {mp3, ogg}, .recipe = "sound 2\n" + orchestra, .run = [=] {
                                bakeSound(orchestra, score, mp3, ogg);
                            }});
        }
    }
    return jobs;
}

} // namespace tombrelle
