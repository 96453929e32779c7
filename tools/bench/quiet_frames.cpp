/*
 * Judges a frame by a flag that the event observer clears and by counts that beforeFrame takes and
 * wasQuiet compares, so the two calls must enclose the frame.
 */
#include "bench/quiet_frames.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/board_events.hpp"
#include "gameplay/board/main_board.hpp"

namespace tombrelle {

QuietFrames::QuietFrames(Playtest& game) : game(game) {
    game.engine().events.observe([this](const SentEvent& event) {
        quiet = quiet && (event.key == enterFrame.key || event.key == eventTypeRepositionHero.key);
    });
}

QuietFrames::~QuietFrames() {
    // The observer holds this, so it must go before the object does.
    game.engine().events.observe({});
}

void QuietFrames::beforeFrame() {
    quiet = true;
    logged = game.log.entries().size(); // the sounds and the outside calls
    rings = ringCensus();
}

bool QuietFrames::wasQuiet() const {
    return quiet && game.log.entries().size() == logged && ringCensus() == rings;
}

std::pair<int, int> QuietFrames::ringCensus() const {
    const MainBoard* const board = game.app().modules().board.get();
    if (!board)
        return {};
    const LiveRings& live = board->field().state().rings;
    // A ring built while another goes leaves the second count unchanged, but still moves the
    // first.
    return {live.ringsSinceStart(), live.generatedRings()};
}

} // namespace tombrelle
