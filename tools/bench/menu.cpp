/*
 * Opens a game, lets it settle, and drives the bot through runs. playRun begins with
 * startRunFromMenu, so it can be called again after a fall, while the menu is still on its way
 * back.
 */
#include "bench/menu.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "playtest/bot.hpp"

namespace tombrelle {

PlaytestOptions returningPlayer(PlaytestOptions options) {
    options.profile = {{"firstLaunch", false},
                       {"tutorialCompleted", true},
                       {"powerupsEnabled", true},
                       {"powerupsUnlockedData", {1, 1, 1, 1, 1}}};
    return options;
}

std::unique_ptr<Playtest> openMenu(PlaytestOptions options) {
    auto game = std::make_unique<Playtest>(std::move(options));
    game->wait(5000);
    if (game->dialog())
        game->answer(1);
    game->wait(1000);
    return game;
}

void startRunFromMenu(Playtest& game, Bot& bot) {
    // A poll that answers a dialog or closes a screen returns false, so only a later poll that
    // finds nothing in the way can end the wait.
    const bool isAtMenu = game.waitUntil([&] {
        if (game.dialog())
            game.answer(1);
        else if (game.buttonsOn() && game.sees("closeButton"))
            game.press("closeButton");
        else
            return game.app().modules().core.menuFlags.mainMenuShown && game.buttonsOn() && game.sees("startButton");
        return false;
    });
    if (!isAtMenu)
        throw std::runtime_error("the menu does not come back");
    bot.startRun();
}

void playRun(Playtest& game, Bot& bot, int score) {
    startRunFromMenu(game, bot);
    bot.playToScore(score);
    if (bot.isInRun())
        bot.miss();
}

} // namespace tombrelle
