// An open MP3, Ogg or WAV file that is decoded piece by piece.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct sf_private_tag;

namespace tombrelle {

// 16-bit, one channel or two (left and right in turn).
struct Samples {
    std::vector<std::int16_t> values;
    int channels = 1;
    int rate = 0;
};

class SoundFile {
public:
    // Answers nothing unless the file holds mono or stereo sound.
    static std::optional<SoundFile> open(const std::filesystem::path& file);

    double duration() const { return 1000.0 * static_cast<double>(frames) / rate; }
    std::int64_t frameCount() const { return frames; }
    int channelCount() const { return channels; }
    int sampleRate() const { return rate; }

    // Goes to that frame, or to that many milliseconds from the start.
    void seekFrame(std::int64_t frame);
    void seek(double time) { seekFrame(static_cast<std::int64_t>(time * rate / 1000)); }

    // Decodes the next frames into the values, as many as fit: fewer at the end of the file, and none after it.
    // Answers how many frames it decoded.
    std::int64_t read(std::span<std::int16_t> values);

    Samples read(std::int64_t frameCount);
    Samples readAll() { return read(frames); }

private:
    SoundFile() = default;

    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> handle{nullptr, nullptr};
    std::int64_t frames = 0;
    int channels = 1;
    int rate = 1;
};

} // namespace tombrelle
