// Counts the points of each landing, and sets off what a score brings: the next music, the end of the tutorial.
#pragma once

#include "gameplay/board/board_state.hpp"
#include "gameplay/board/board_view.hpp"
#include "gameplay/tutorial/tutorial_manager.hpp"

namespace tombrelle {

class RunScore {
public:
    RunScore(const FieldContext& context, BoardState& state, BoardView& view, TutorialManager& tutorial);

    void reset();

private:
    void countLanding();

    Dispatcher& events;
    const RunFlags& runFlags;
    BoardState& state;
    BoardView& view;
    TutorialManager& tutorial;
    Scope scope;
};

} // namespace tombrelle
