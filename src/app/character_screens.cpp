#include "app/character_screens.hpp"

#include "app/modules.hpp"
#include "collection/characters/characters_screen.hpp"

namespace tombrelle {

PopupScreen& addCharactersScreen(Modules& modules, const PopupOptions& options) {
    CoreModules& core = modules.core;
    const CharactersScreenNeeds needs{
        .toolkit = modules.presentation.toolkit,
        .player = core.player,
        .selection = core.selection,
        .alerts = modules.presentation.alerts,
        .socialPages = core.socialPages,
        .moxburyFacebookLike = [&modules] { modules.services.varnel.moxburyFacebookLike(); }};
    return core.engine.stage.add<CharactersScreen>(needs, options);
}

} // namespace tombrelle
