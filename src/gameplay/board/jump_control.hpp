// Turns touches into jumps, remembers one tap made in mid-jump, and jumps by itself while the booster runs.
#pragma once

#include "gameplay/board/board_context.hpp"
#include "gameplay/board/board_state.hpp"
#include "gameplay/board/board_view.hpp"

namespace tombrelle {

class JumpControl {
public:
    JumpControl(const BoardContext& context, BoardState& state, BoardView& view);

    // Whether a touch would make the hero jump at this very moment.
    bool isReadyToJump() const { return takesTouches() && !isJumping(); }

    // Forgets the remembered tap and the booster's next jump.
    void stop();

private:
    enum class JumpKind { tapped, boosted };

    bool takesTouches() const;
    bool isJumping() const;
    bool boardTapped(const Touch& touch);
    void jumpAction(JumpKind kind);
    void land(JumpKind kind, bool boosterEnded);
    void fallIntoGap();
    void repositionHeroFinished(bool powerupBoosterInitial);

    const BoardContext& context;
    Dispatcher& events;
    RunFlags& runFlags;
    BoardState& state;
    RingField& field;
    Scope scope;
    Timer nextBoosterJump;

    bool touchEnabled = false;
    bool jumpAgain = false;
    bool duringPowerupBooster = false;
    int jumpsDuringPowerup = 0;
    int jumpsDuringScoreMultiplicate = 0;
};

} // namespace tombrelle
