/*
 * Picks the character by falling through a fixed order of choices, and answers with a reference to
 * an existing definition, not a copy.
 */
#include "gameplay/characters/character_choice.hpp"

#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "engine/random.hpp"

namespace tombrelle {

const CharacterDefinition& chooseRandomCharacter(const Player& player, Random& random) {
    CharacterList owned;
    for (const CharacterDefinition& character : player.characters.charactersGetAllData()) {
        if (character.id != randomCharacterId && player.ownsCharacter(character.id))
            owned.push_back(&character);
    }
    // The default is dereferenced without a check, so its definition has to exist even for a
    // player who owns nothing.
    return owned.empty() ? *player.characters.getCharacterDataById(defaultCharacterId) : *random.pick(owned);
}

const CharacterDefinition& chooseCharacterForRun(const Player& player, CharacterSelection& selection, Random& random) {
    if (selection.oneTimeCharacter)
        return *std::exchange(selection.oneTimeCharacter, nullptr);
    if (player.getValue(keys::randomCharacterChosen))
        return chooseRandomCharacter(player, random);
    return selection.selectedCharacterData ? *selection.selectedCharacterData : player.chosenCharacter();
}

} // namespace tombrelle
