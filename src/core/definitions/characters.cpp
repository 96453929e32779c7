/*
 * Finds characters by name, id or category with a search from the start of the one list, and hands
 * out pointers into it, not copies. Translation writes into the same entries, so pointers taken
 * earlier show the new descriptions.
 */
#include "core/definitions/characters.hpp"

#include "core/language/language.hpp"

namespace tombrelle {

void Characters::translate(const Language& language) {
    const auto& descriptions = language.characterDescriptions();
    for (CharacterDefinition& character : charactersData)
        if (const auto entry = descriptions.find(character.id); entry != descriptions.end())
            character.description = entry->second;
}

const CharacterDefinition* Characters::getCharacterData(std::string_view name) const {
    // The first match wins, and load relies on that to spot duplicates: a later character with a
    // taken name gets the earlier one's address.
    const auto found = std::ranges::find(charactersData, name, &CharacterDefinition::name);
    return found == charactersData.end() ? nullptr : &*found;
}

const CharacterDefinition* Characters::getCharacterDataById(int id) const {
    const auto found = std::ranges::find(charactersData, id, &CharacterDefinition::id);
    return found == charactersData.end() ? nullptr : &*found;
}

std::optional<CategoryId> Characters::getCharacterCategoryById(int id) const {
    const CharacterDefinition* character = getCharacterDataById(id);
    return character ? std::optional(character->categoryIdx) : std::nullopt;
}

CharacterList Characters::inCategory(CategoryId category) const {
    CharacterList list;
    // Keeps the order of the list; a category without characters gives an empty list.
    for (const CharacterDefinition& character : charactersData)
        if (character.categoryIdx == category)
            list.push_back(&character);
    return list;
}

} // namespace tombrelle
