/*
 * Draws the disc's picture from the current selection: an arrow image for a random choice,
 * otherwise a locked, shadowless still of the selected character. The constructor calls
 * rebuildPreview, which empties the image before it fills it, so it can be called again whenever
 * the selection has changed.
 */
#include "menu/parts/characters_button.hpp"

#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "gameplay/characters/character_group.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

CharactersButton::CharactersButton(Toolkit& toolkit, const Player& player, const CharacterSelection& selection,
                                   Callback callback)
    : DiscButton(toolkit, 0.46, {.name = "charactersButton", .callback = std::move(callback)}), player(player),
      selection(selection) {
    image.setScale(0.7);
    rebuildPreview();
}

void CharactersButton::rebuildPreview() {
    image.removeChildren();
    // A one-time character takes precedence over the random choice, so the arrow needs this to be
    // false.
    oneTime = selection.oneTimeCharacter != nullptr;
    if (!oneTime && player.getValue(keys::randomCharacterChosen)) {
        toolkit.addImage(image, "button-random-arrow-mainmenu.png");
    } else {
        const CharacterOptions still{.locked = true, .withoutShadow = true};
        image.add<CharacterGroup>(toolkit, *selection.selectedCharacterData, still)
            .startCharacterAnimations(WithParticles::no);
    }
    image.setFillColor(properties::defaultDarkColor);
}

} // namespace tombrelle
