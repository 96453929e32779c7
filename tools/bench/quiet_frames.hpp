// Tells the frames in which nothing happens: no event but the frame's own, no sound, no outside call. Such a frame
// should allocate nothing.
#pragma once

#include "playtest/playtest.hpp"

namespace tombrelle {

class QuietFrames {
public:
    // Takes the place of the driver's log of events, whose cost is not the game's.
    explicit QuietFrames(Playtest& game);
    ~QuietFrames();
    QuietFrames(const QuietFrames&) = delete;
    QuietFrames& operator=(const QuietFrames&) = delete;

    void beforeFrame();
    bool wasQuiet() const;

private:
    Playtest& game;
    bool quiet = true;
    std::size_t logged = 0;
};

} // namespace tombrelle
