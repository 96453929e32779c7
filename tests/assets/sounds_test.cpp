/*
 * Decodes the shipped sound files and measures their samples. The first test compares the two
 * formats of each sound and checks its loudness and its ends. The second bounds the loudest mix
 * that a run can produce: it adds up the extremes of the layers in a Swing, lays the effects of a
 * landing over them at many places, and expects headroom to remain. Both rest on decode, which
 * turns mono and stereo files into the same interleaved layout.
 */
#include "support/folders.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

namespace tombrelle::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t sampleRate = 44100;
// Sounds are held as stereo, left and right interleaved.
constexpr std::size_t samplesPerSecond = 2 * sampleRate;
// Four seconds, which is 4 * 88,200 = 352,800 values or 176,400 stereo frames.
constexpr std::size_t loopSamples = 4 * samplesPerSecond;

using Samples = std::vector<float>;

struct Format {
    const char* folder;
    const char* extension;

    fs::path path() const { return resourceFolder() / "pl/varnel/vq/sounds" / folder; }
};
constexpr Format mp3{"ios", ".mp3"};
constexpr Format ogg{"android", ".ogg"};

Samples decode(const Format& format, const std::string& name) {
    SndfileHandle file(format.path() / (name + format.extension));
    // An ASSERT needs a function that returns nothing, so these checks only record a failure and
    // decoding goes on.
    EXPECT_EQ(static_cast<std::size_t>(file.samplerate()), sampleRate) << name << format.extension;
    Samples decoded(static_cast<std::size_t>(file.frames() * file.channels()));
    EXPECT_EQ(file.read(decoded.data(), std::ssize(decoded)), std::ssize(decoded)) << name << format.extension;
    if (file.channels() == 2)
        return decoded;
    // Each mono sample goes to both sides: values 0 and 1 come from sample 0, values 2 and 3 from
    // sample 1.
    Samples stereo(decoded.size() * 2);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = decoded[i / 2];
    return stereo;
}

// The peak in relation to full scale: 1 gives 0 dB, 0.5 about -6 dB, and silence minus infinity,
// which passes any upper limit. The samples must not be empty, as they would have no extremes.
double peakDecibels(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return 20 * std::log10(static_cast<double>(std::max(-lowest, highest)));
}

TEST(Sounds, DecodeAlikeInBothFormatsWithoutAClickAtEitherEnd) {
    ASSERT_FALSE(fs::is_empty(mp3.path()));
    for (const fs::directory_entry& file : fs::directory_iterator(mp3.path())) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const std::array versions{decode(mp3, name), decode(ogg, name)};
        ASSERT_EQ(versions[0].size(), versions[1].size());
        for (const std::span<const float> sound : versions) {
            ASSERT_FALSE(sound.empty());
            EXPECT_GT(peakDecibels(sound), -30);
            EXPECT_LT(peakDecibels(sound), -3);
            // The first two stereo frames have to stay below 0.01 of full scale, and the last 88
            // values, about a millisecond, below about 0.003. A sound that starts or stops at a
            // higher level would click.
            EXPECT_LT(peakDecibels(sound.first(4)), -40);
            EXPECT_LT(peakDecibels(sound.last(samplesPerSecond / 1000)), -50);
        }
    }
}

// For each sample, how far up and how far down a mix can swing.
struct Swing {
    Samples up = Samples(loopSamples);
    Samples down = Samples(loopSamples);

    // Adds a layer that plays any one of these loops, or none.
    void addAnyOf(const Format& format, const std::vector<std::string>& names) {
        // The layer starts at zero, which stands for playing none of the loops. So up never falls
        // below zero and down never rises above it.
        Swing layer;
        for (const std::string& name : names) {
            const Samples loop = decode(format, name);
            ASSERT_EQ(loop.size(), loopSamples) << name;
            for (std::size_t i = 0; i < loopSamples; ++i) {
                layer.up[i] = std::max(layer.up[i], loop[i]);
                layer.down[i] = std::min(layer.down[i], loop[i]);
            }
        }
        // Layers sound together and are chosen independently, so their extremes add up. This
        // covers each combination without mixing it: three parts of four variations, each of which
        // may also be silent, would make 125 mixes.
        std::ranges::transform(up, layer.up, up.begin(), std::plus());
        std::ranges::transform(down, layer.down, down.begin(), std::plus());
    }
};

// The peak of the music with a landing that takes a star and passes a score ring, tried all along the loop.
double peakWithLanding(const Format& format, const Swing& music) {
    Samples landing(samplesPerSecond / 2);
    for (const auto& [name, volume] :
         {std::pair{"characterjump", 0.75F}, {"starpickup", 1.F}, {"passdottedring4", 1.F}}) {
        const Samples effect = decode(format, name);
        for (std::size_t i = 0; i < std::min(effect.size(), landing.size()); ++i)
            landing[i] += effect[i] * volume;
    }
    float peak = 0;
    // Moves the landing on by 4,410 values, or 50 milliseconds, at a time, which makes 71 places.
    // The step has to be even, or left samples would be added to right ones.
    for (std::size_t start = 0; start + landing.size() <= loopSamples; start += samplesPerSecond / 20)
        for (std::size_t i = 0; i < landing.size(); ++i)
            peak = std::max({peak, music.up[start + i] + landing[i], -music.down[start + i] - landing[i]});
    return peakDecibels({&peak, 1});
}

TEST(Sounds, LoopsOfARunAreEquallyLongAndNoMixOfThemClips) {
    struct Part {
        const char* name;
        int variations;
    };
    const std::vector<Part> trio{{"drums", 4}, {"bass", 4}, {"synth_1", 4}};
    const std::vector<Part> quartet{{"drums", 4}, {"bass", 2}, {"synth_1", 4}, {"synth_2", 4}};

    for (const Format& format : {mp3, ogg}) {
        // Takes the music by value, so the two high score layers are added to a copy. A peak of -1
        // dB is about 0.89 of full scale.
        const auto expectHeadroom = [&](Swing music, const char* what) {
            music.addAnyOf(format, {"hssynth1"});
            music.addAnyOf(format, {"highscoreloop"});
            EXPECT_LT(peakWithLanding(format, music), -1) << what << format.extension;
        };
        for (const auto& [stage, parts] : {std::pair{"0_30", trio}, {"30_60", trio}, {"60_inf", quartet}}) {
            Swing stems;
            for (const Part& part : parts) {
                std::vector<std::string> names;
                for (int variation = 1; variation <= part.variations; ++variation)
                    names.push_back(fmt::format("stage_{}_var_{}_cc_{}", stage, variation, part.name));
                // The variations of one part replace each other, so they share a layer, while each
                // part adds its own.
                stems.addAnyOf(format, names);
            }
            expectHeadroom(stems, stage);
        }
        Swing extra;
        extra.addAnyOf(format, {"extraloop"});
        expectHeadroom(extra, "extraloop");
    }
}

} // namespace
} // namespace tombrelle::test
