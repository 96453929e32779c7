#include "host/sound/stream_feed.hpp"

#include <algorithm>

namespace tombrelle {
namespace {

void skip(SoundFile& file, std::int64_t frames, StreamFeed::Piece& scratch) {
    const std::int64_t piece = StreamFeed::pieceValues / file.channelCount();
    for (std::int64_t left = frames; left > 0;) {
        const std::int64_t read = file.read(std::span(scratch).first(std::min(left, piece) * file.channelCount()));
        if (read == 0)
            return;
        left -= read;
    }
}

} // namespace

StreamFeed::StreamFeed() : ready(std::make_unique_for_overwrite<Piece[]>(piecesAhead)) {}

void StreamFeed::start(const std::filesystem::path& file, std::int64_t fromFrame, Reach reach, bool looping) {
    const std::scoped_lock lock(mutex);
    request = Request{&file, fromFrame, reach, looping};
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
        if (stream && wanted.reach == Reach::roughly)
            stream->seekFrame(wanted.fromFrame);
        if (stream && wanted.reach == Reach::exactly)
            skip(*stream, wanted.fromFrame, scratch);
        streamNumber = number;
    }
    std::int64_t frames = 0;
    if (stream) {
        const std::span<std::int16_t> values(scratch);
        const std::int64_t capacity = pieceValues / stream->channelCount();
        frames = stream->read(values);
        // A loop goes on from its start within the piece; a sound that ends fills the rest with silence.
        while (wanted.looping && frames < capacity) {
            stream->seekFrame(0);
            const std::int64_t more = stream->read(values.subspan(frames * stream->channelCount()));
            if (more == 0)
                break;
            frames += more;
        }
        std::fill(values.begin() + frames * stream->channelCount(), values.end(), 0);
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
