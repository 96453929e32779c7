// Tells the frames in which nothing happens: no event but the frame's own, no sound, no outside call, no touch and no
// ring that reaches the core behind the menu. Such a frame should allocate nothing.
#pragma once

#include "playtest/playtest.hpp"

#include <utility>

namespace tombrelle {

class QuietFrames {
public:
    // Takes the place of the driver's log of events, whose cost is not the game's.
    explicit QuietFrames(Playtest& game);
    ~QuietFrames();
    QuietFrames(const QuietFrames&) = delete;
    QuietFrames& operator=(const QuietFrames&) = delete;

    void beforeFrame();
    void noteTouch() { quiet = false; }
    bool wasQuiet() const;

private:
    // The rings built so far and the rings still there.
    std::pair<int, int> ringCensus() const;

    Playtest& game;
    bool quiet = true;
    std::size_t logged = 0;
    std::pair<int, int> rings;
};

} // namespace tombrelle
