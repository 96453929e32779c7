// The stars that a run wins and spends. Each change goes straight to the profile, and flashes the stars counter.
#pragma once

#include "engine/loop/scope.hpp"
#include "gameplay/board/board_context.hpp"

namespace tombrelle {

class RunStars {
public:
    explicit RunStars(const BoardContext& context);

    void payForRevive();

private:
    void currencyCollected();
    void changeBalance(int amount);
    void chimeAndFlash();

    const BoardContext& context;
    Dispatcher& events;
    Scope scope;
    Timer counterHide;
    int jumpsDuringStarfest = 0;
};

} // namespace tombrelle
