// The game's only scene. It starts a run, ends it with a game over, and lets a revive start it again.
#pragma once

#include "gameplay/board/board_camera.hpp"
#include "gameplay/board/jump_control.hpp"
#include "gameplay/board/run_end.hpp"
#include "gameplay/board/run_score.hpp"
#include "gameplay/board/run_stars.hpp"
#include "gameplay/revive/revive_widget.hpp"

namespace tombrelle {

class MainBoard {
public:
    // Fills the scene's view, which has to last as long as the board.
    MainBoard(BoardContext boardContext, Group& sceneView);

    // Puts the menu above the board. The very first launch goes straight into a run.
    void hostMenu(DisplayObject& menuGroup, const Callback& startTheGame);

    // For those who only watch.
    const BoardState& state() const { return boardState; }
    const RingField& field() const { return view.field; }
    bool isReadyToJump() const { return jumps.isReadyToJump(); }

private:
    void startGame(bool afterRevive);
    void createHero();
    Bounds getCaptureRect() const;

    void gameOver();
    void tryToSaveBestScore();
    void animateBoardToMenuState();
    void offerReviveOrEndRun();
    void revive(RevivePayment payment);

    BoardContext context;
    Dispatcher& events;
    RunFlags& runFlags;
    Random random;
    BoardState boardState;
    BoardView view;
    BoardCamera camera;
    TutorialManager tutorial;
    ReviveWidget reviveWidget;
    RunScore score;
    RunStars stars;
    JumpControl jumps;
    RunEnd runEnd;

    Scope scope;
    Scope sinceStart; // until the game over
    Scope sinceGameOver;
};

} // namespace tombrelle
