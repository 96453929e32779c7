/*
 * Defines the scene and goes to it. The scene's builder makes the board, puts the menu into the
 * same view and gives the board a callback that starts the game.
 */
#include "app/board_scene.hpp"

#include "app/menu_connections.hpp"
#include "app/modules.hpp"
#include "gameplay/board/main_board.hpp"

namespace tombrelle {
namespace {

BoardContext boardContextOf(Modules& modules) {
    CoreModules& core = modules.core;
    PresentationModules& presentation = modules.presentation;
    // The board asks about ads through functions, so it gets the answer of that moment and not the
    // one from when it was built.
    const Ads& ads = modules.services.ads;
    return {FieldContext{presentation.toolkit, core.theme, core.player, core.runFlags, presentation.dottedRingsTweens},
            core.menuFlags,
            core.challengeFlags,
            core.selection,
            presentation.screenshotCapturer,
            [&ads] { return ads.isInterstitialAvailable(); },
            [&ads] { return ads.isIncentivizedAvailable(); }};
}

} // namespace

void openBoardScene(Modules& modules) {
    Engine& engine = modules.core.engine;
    engine.scenes.define("mainBoard", [&modules](Group& view) {
        modules.board = std::make_unique<MainBoard>(boardContextOf(modules), view);
        // The view owns the menu; the board's callback keeps a bare reference to it.
        MenuScreen& menu = view.insert(makeMenu(modules));
        modules.board->hostMenu(menu, [&menu] { menu.startTheGame(); });
    });
    engine.scenes.gotoScene("mainBoard");
}

} // namespace tombrelle
