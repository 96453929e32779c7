/*
 * Builds the base of the game in the order in which the members are declared. Settings come first,
 * then the resources, then the profile that the player reads, and last the state that is derived
 * from the player.
 */
#include "app/core_modules.hpp"

namespace tombrelle {
namespace {

Characters loadCharacters(const Folders& folders, const Language& language) {
    // Translated while still a local object, because the member that receives it is const.
    Characters characters = Characters::load(folders.resources);
    characters.translate(language);
    return characters;
}

// Room is kept for a banner only where one can be shown: a desktop has no ad network to fill it.
bool canShowBanners(const Platform& platform) {
    return platform.outside.adNetwork != nullptr || platform.device.isSimulator;
}

} // namespace

// From logSwitch on, the initialisers read the member settings, since the parameter has been moved
// from. The banner room and the selection ask the player, so player has to be declared before
// both.
CoreModules::CoreModules(Engine& engine, const Platform& platform, BuildSettings buildSettings)
    : engine(engine), platform(platform), settings(std::move(buildSettings)), logSwitch(engine, settings),
      language(platform.folders.resources, platform.device), characters(loadCharacters(platform.folders, language)),
      powerups(Powerups::load(platform.folders.resources)),
      options(engine, platform.clock, {platform.folders.documents, settings.SAVE_SIGNING_TEXT, &platform.disk},
              platform.device.isSimulator),
      player(options, engine.events, platform.clock, characters, powerups), socialPages{platform.device,
                                                                                        platform.system, settings},
      theme(engine.random.upTo(360)), bannerRoom{.bannerDisplayed = player.adsAreEnabled() && canShowBanners(platform)},
      inputLock(engine), selection{.selectedCharacterData = &player.chosenCharacter()} {}

} // namespace tombrelle
