// From a run that is over for good to the menu: counters, the challenge's card, analytics and now and then an ad.
#pragma once

#include "gameplay/board/board_context.hpp"
#include "gameplay/board/board_view.hpp"

namespace tombrelle {

class RunEnd {
public:
    RunEnd(const BoardContext& context, BoardView& view);

    void endRun(int score);

private:
    void finish(int score);
    void sendAnalytics(int score);
    void goToMain();

    const BoardContext& context;
    Dispatcher& events;
    Player& player;
    BoardView& view;
    Scope scope;
    bool justFinished = false;
};

} // namespace tombrelle
