#include "bench/menu.hpp"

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

} // namespace tombrelle
