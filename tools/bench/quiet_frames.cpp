#include "bench/quiet_frames.hpp"

#include "core/events/board_events.hpp"

namespace tombrelle {

QuietFrames::QuietFrames(Playtest& game) : game(game) {
    game.engine().events.observe([this](const SentEvent& event) {
        quiet = quiet && (event.key == enterFrame.key || event.key == eventTypeRepositionHero.key);
    });
}

QuietFrames::~QuietFrames() {
    game.engine().events.observe({});
}

void QuietFrames::beforeFrame() {
    quiet = true;
    logged = game.log.entries().size(); // the sounds and the outside calls
}

bool QuietFrames::wasQuiet() const {
    return quiet && game.log.entries().size() == logged;
}

} // namespace tombrelle
