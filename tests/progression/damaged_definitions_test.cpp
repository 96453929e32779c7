// Every definitions file that the game reads at start-up, damaged in many ways: each reader takes the file as it is
// or names it in one line, and what it takes can be used.
#include "core/definitions/characters.hpp"
#include "core/definitions/powerups.hpp"
#include "core/language/language.hpp"
#include "engine/failure.hpp"
#include "engine/files.hpp"
#include "progression/achievements/achievement_definition.hpp"
#include "progression/challenges/challenges_data.hpp"
#include "support/folders.hpp"
#include "support/mutator.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

namespace fs = std::filesystem;

constexpr int damagesOfEachFile = 120;

// `read` loads the file and, where the data could still fail in use, goes on to use it, so that
// damage which passes the reader unnoticed comes to light here.
struct DefinitionsFile {
    const char* path; // below the resource folder
    std::function<void(const fs::path& resources)> read;
};

// Fits iOS by default. The file of language names is read with Android and "Polski", a language
// given by its name instead of a code such as "en".
Device speaking(std::string language, OperatingSystem system = OperatingSystem::iOS) {
    return {.system = system, .language = std::move(language)};
}

const DefinitionsFile files[] = {
    {"pl/varnel/vq/config/charactersDefinition/characters.json",
     [](const fs::path& resources) {
         // Translating and looking up the category of each character follow the links from this
         // file to others and within itself.
         Characters characters = Characters::load(resources);
         characters.translate(Language(resources, speaking("en")));
         for (const CharacterDefinition& character : characters.charactersGetAllData())
             static_cast<void>(characters.getCharacterCategoryById(character.id));
     }},
    {"pl/varnel/vq/config/powerupDefinition/powerups.json",
     [](const fs::path& resources) { Powerups::load(resources); }},
    {"pl/varnel/vq/config/languages/en.json", [](const fs::path& resources) { Language(resources, speaking("en")); }},
    {"pl/varnel/vq/config/languages/languageNames.json",
     [](const fs::path& resources) { Language(resources, speaking("Polski", OperatingSystem::android)); }},
    {"challengesV2.json",
     [](const fs::path& resources) {
         // Finds where a player stands after 100 challenges and looks up the one that follows,
         // which takes the ladder well past its first entries.
         const ChallengesData data = ChallengesData::load(resources);
         const LadderStanding standing = data.standingAfter(100);
         static_cast<void>(data.ladderIndex({standing.list, standing.lastTaskCompleted + 1}, standing.completions));
     }},
    {"achievements.json", [](const fs::path& resources) { loadAchievementDefinitions(resources); }},
};

// The real files that the readers need, beside which one is replaced at a time.
class DamagedDefinitions : public testing::Test {
protected:
    DamagedDefinitions() {
        for (const char* each : {"pl/varnel/vq/config", "challengesV2.json", "achievements.json"}) {
            // The copy needs its parent folder to exist. The recursive option is there for the
            // config directory, which holds several of the files; the other two are single files.
            fs::create_directories((folder.path() / each).parent_path());
            fs::copy(resourceFolder() / each, folder.path() / each, fs::copy_options::recursive);
        }
    }

    TemporaryFolder folder;
};

TEST_F(DamagedDefinitions, EachReaderTakesTheFileOrNamesItInOneLine) {
    Mutator mutator(7);
    for (const DefinitionsFile& file : files) {
        SCOPED_TRACE(file.path);
        // Taken from the real resources, so the text is whole whatever has been written to the
        // temporary folder.
        const std::string original = readFile(resourceFolder() / file.path).value();
        // If the undamaged file failed, the errors counted below would say nothing about the
        // damage.
        ASSERT_NO_THROW(file.read(folder.path())) << "the real file is good";
        for (int damage = 1; damage <= damagesOfEachFile; ++damage) {
            // Each damage starts from the original text, so they do not pile up and a failure can
            // be repeated from the one text printed with it.
            const std::string damaged = mutator.jsonText(original);
            folder.write(file.path, damaged);
            try {
                file.read(folder.path());
            } catch (const ResourceError& error) {
                const std::string message = error.what();
                EXPECT_THAT(message, testing::HasSubstr(fs::path(file.path).filename().string())) << damaged;
                EXPECT_THAT(message, testing::Not(testing::HasSubstr("\n"))) << damaged;
            }
        }
        // Later readers may need this file too, as the one for language names builds a whole
        // `Language`, so it must be whole again before the next file is damaged.
        folder.write(file.path, original);
    }
}

} // namespace
} // namespace tombrelle::test
