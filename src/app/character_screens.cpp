/*
 * Adds screens to the stage and returns references to them, which the caller uses to show them.
 * The statistics screen receives two functions that can add the characters or the power-ups in
 * turn, so it needs no knowledge of the modules.
 */
#include "app/character_screens.hpp"

#include "app/modules.hpp"
#include "app/shop_screens.hpp"
#include "collection/characters/characters_screen.hpp"
#include "collection/statistics/stats_screen.hpp"
#include "core/social_pages.hpp"

namespace tombrelle {

PopupScreen& addCharactersScreen(Modules& modules, const PopupOptions& options) {
    CoreModules& core = modules.core;
    const CharactersScreenNeeds needs{.toolkit = modules.presentation.toolkit,
                                      .player = core.player,
                                      .selection = core.selection,
                                      .alerts = modules.presentation.alerts,
                                      .socialPages = core.socialPages,
                                      .likePublisherPage = [&modules] { return modules.services.likePublisherPage(); }};
    return core.engine.stage.add<CharactersScreen>(needs, options);
}

PopupScreen& addStatsScreen(Modules& modules) {
    // Without std::ref, std::bind_front would try to copy the modules. The popup options stay open
    // as the argument that the screen gives at the call.
    return modules.core.engine.stage.add<StatsScreen>(
        StatsScreenNeeds{.toolkit = modules.presentation.toolkit,
                         .player = modules.core.player,
                         .addCharactersScreen = std::bind_front(addCharactersScreen, std::ref(modules)),
                         .addPowerupsScreen = std::bind_front(addPowerupsScreen, std::ref(modules))});
}

} // namespace tombrelle
