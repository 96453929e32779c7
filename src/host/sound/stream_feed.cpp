#include "host/sound/stream_feed.hpp"

#include <algorithm>

namespace tombrelle {
namespace {

// An mp3 seeks to the right frame, but decodes its first few frames from there wrongly, for want of what came before
// them. Decoding from this far ahead is exact (measured on every sound of the game, to the last bit of a 16-bit value).
constexpr std::int64_t framesDecodedBeforeASeek = 4 * 1152;

void skip(SoundFile& file, std::int64_t frames, StreamFeed::Piece& scratch) {
    for (std::int64_t left = frames; left > 0;) {
        const std::int64_t wanted = std::min<std::int64_t>(left, StreamFeed::pieceFrames);
        const std::int64_t read = file.read(std::span(scratch.values).first(wanted * file.channelCount()));
        if (read == 0)
            return;
        left -= read;
    }
}

void goTo(SoundFile& file, std::int64_t frame, StreamFeed::Piece& scratch) {
    const std::int64_t from = std::max<std::int64_t>(frame - framesDecodedBeforeASeek, 0);
    if (from > 0)
        file.seekFrame(from);
    skip(file, frame - from, scratch);
}

} // namespace

StreamFeed::StreamFeed() : ready(std::make_unique_for_overwrite<Piece[]>(piecesAhead)) {}

void StreamFeed::start(const std::filesystem::path& file, std::int64_t fromFrame, bool looping) {
    const std::scoped_lock lock(mutex);
    request = Request{&file, fromFrame, looping};
    ++requestNumber;
    first = 0;
    count = 0;
    ended = false;
}

void StreamFeed::stop() {
    const std::scoped_lock lock(mutex);
    request.reset();
    ++requestNumber;
    count = 0;
}

bool StreamFeed::decodeAhead(Piece& scratch) {
    std::optional<std::filesystem::path> toOpen;
    Request wanted;
    int number = 0;
    {
        const std::scoped_lock lock(mutex);
        if (!request) {
            const bool closes = stream.has_value();
            stream.reset();
            return closes;
        }
        if (ended || count == piecesAhead)
            return false;
        wanted = *request;
        number = requestNumber;
        if (streamNumber != number)
            toOpen = *wanted.file;
    }

    if (toOpen) {
        stream = SoundFile::open(*toOpen);
        if (stream)
            goTo(*stream, wanted.fromFrame, scratch);
        streamNumber = number;
    }
    std::int64_t frames = 0;
    if (stream) {
        const int channels = stream->channelCount();
        const std::span<std::int16_t> values = std::span(scratch.values).first(pieceFrames * channels);
        frames = stream->read(values);
        // A loop goes on from its start within the piece; a sound that ends fills the rest with silence.
        while (wanted.looping && frames < pieceFrames) {
            stream->seekFrame(0);
            const std::int64_t more = stream->read(values.subspan(frames * channels));
            if (more == 0)
                break;
            frames += more;
        }
        std::fill(values.begin() + frames * channels, values.end(), 0);
        scratch.count = values.size();
    }

    const std::scoped_lock lock(mutex);
    if (requestNumber != number)
        return true;
    if (frames == 0) {
        ended = true;
        return true;
    }
    ready[(first + count) % piecesAhead] = scratch;
    ++count;
    return true;
}

} // namespace tombrelle
