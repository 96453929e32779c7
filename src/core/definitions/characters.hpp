// The list of all characters. It never changes after start-up, so pointers into it stay good.
#pragma once

#include "core/definitions/character_definition.hpp"

#include <filesystem>

namespace tombrelle {

class Language;

using CharacterList = std::vector<const CharacterDefinition*>;

class Characters {
public:
    // Throws a ResourceError.
    static Characters load(const std::filesystem::path& resourceFolder);

    explicit Characters(std::vector<CharacterDefinition> definitions) : charactersData(std::move(definitions)) {}

    // Replaces the descriptions that the language has an entry for.
    void translate(const Language& language);

    // In the order of the file, which decides who is won first.
    const std::vector<CharacterDefinition>& charactersGetAllData() const { return charactersData; }
    int count() const { return static_cast<int>(charactersData.size()); }

    // Null when there is none.
    const CharacterDefinition* getCharacterData(std::string_view name) const;
    const CharacterDefinition* getCharacterDataById(int id) const;
    std::optional<CategoryId> getCharacterCategoryById(int id) const;

    CharacterList inCategory(CategoryId category) const;

private:
    std::vector<CharacterDefinition> charactersData;
};

} // namespace tombrelle
