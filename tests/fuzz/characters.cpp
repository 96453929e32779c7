// The characters' definitions: a file that reads gives characters that every lookup finds again.
#include "core/definitions/characters.hpp"

#include "core/properties/interface.hpp"
#include "engine/failure.hpp"
#include "fuzzing.hpp"

using namespace tombrelle;

// A refused file is a good outcome here as long as the error holds up; other exceptions are not
// caught and end the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::TemporaryFolder folder;
    // The loader is given only the root, so the text has to lie at this path below it.
    folder.write(std::filesystem::path(properties::gameResourceFolder) / "config/charactersDefinition/characters.json",
                 fuzz::textOf(data, size));
    try {
        const Characters characters = Characters::load(folder.path());
        for (const CharacterDefinition& character : characters.charactersGetAllData()) {
            fuzz::holds(characters.getCharacterDataById(character.id) != nullptr, "each character is found by its id");
            fuzz::holds(characters.getCharacterData(character.name) != nullptr, "each character is found by its name");
            // A character may have no category; where it has one, the lookup only has to return.
            if (const auto category = characters.getCharacterCategoryById(character.id))
                characters.inCategory(*category);
        }
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
