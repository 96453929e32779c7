/*
 * Starts a group of transitions and counts their completions down to one shared callback.
 */
#include "presentation/motion/moves.hpp"

namespace tombrelle {

void moveTogether(Scope& scope, std::vector<Move> moves, Callback onEnded) {
    // Gone objects must be dropped before the count is taken, or onEnded would wait for them
    // forever.
    std::erase_if(moves, [](const Move& move) { return !move.object; });
    if (moves.empty()) {
        callIfSet(onEnded);
        return;
    }
    const Callback oneEnded = scope.guard(afterAll(static_cast<int>(moves.size()), std::move(onEnded)));
    for (Move& move : moves) {
        move.motion.onComplete = [own = std::move(move.motion.onComplete), oneEnded] {
            callIfSet(own);
            oneEnded();
        };
        scope.transition(*move.object, std::move(move.motion));
    }
}

Callback afterAll(int count, Callback onEnded) {
    // The count is shared, so all copies of the callback lower the same number.
    return [left = std::make_shared<int>(count), onEnded = std::move(onEnded)] {
        if (--*left == 0)
            callIfSet(onEnded);
    };
}

} // namespace tombrelle
