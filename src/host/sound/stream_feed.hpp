// The rest of a long sound, decoded a little ahead of where it plays by the stream decoder's thread, so that no frame
// spends its time on it. The voice that plays the sound takes the pieces as its source needs them.
#pragma once

#include "host/sound/sound_file.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

namespace tombrelle {

class StreamFeed {
public:
    // Every piece lasts as long, mono or stereo, so that streams started together run dry together after a stall,
    // and go on together.
    static constexpr int pieceFrames = 4096;
    struct Piece {
        std::array<std::int16_t, 2 * pieceFrames> values;
        std::size_t count = 0; // of the values that hold sound
    };

    StreamFeed();

    // The voice's side. The file's name must outlast the stream. A stream starts on the exact frame asked for, and
    // one that does not loop ends in silence, to the end of its last piece.
    void start(const std::filesystem::path& file, std::int64_t fromFrame, bool looping);
    void stop();

    // Hands the oldest decoded piece to `use` and answers true, or answers false when none is ready. The decoder waits
    // meanwhile, which costs it no more than the copy that `use` makes.
    template <typename Use>
    bool take(const Use& use) {
        const std::scoped_lock lock(mutex);
        if (count == 0)
            return false;
        const Piece& piece = ready[first];
        use(std::span<const std::int16_t>(piece.values).first(piece.count));
        first = (first + 1) % piecesAhead;
        --count;
        return true;
    }

    // The decoder's side: decodes one more piece into the scratch and on into the ring, if one is wanted, and answers
    // whether there was anything to do.
    bool decodeAhead(Piece& scratch);

private:
    static constexpr int piecesAhead = 4;

    struct Request {
        const std::filesystem::path* file = nullptr;
        std::int64_t fromFrame = 0;
        bool looping = false;
    };

    std::mutex mutex;
    std::optional<Request> request; // what the voice wants, or nothing
    int requestNumber = 0;          // counts the requests, so that a piece of an old one is thrown away
    std::unique_ptr<Piece[]> ready; // a ring of decoded pieces, in memory that is touched only once it is used
    int first = 0;
    int count = 0;
    bool ended = false;

    // Touched by the decoder alone.
    std::optional<SoundFile> stream;
    int streamNumber = 0;
};

} // namespace tombrelle
