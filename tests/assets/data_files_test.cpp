/*
 * Runs the game's own readers over its data files, so that a file which a reader rejects fails
 * here instead of in the game. The single-file readers come first, then each language named in
 * languageNames.json, then the particle definitions, which need a whole test engine to load them.
 */
#include "bake/files.hpp"
#include "core/definitions/characters.hpp"
#include "core/definitions/powerups.hpp"
#include "core/language/language.hpp"
#include "engine/effects/skeleton_reader.hpp"
#include "progression/achievements/achievement_definition.hpp"
#include "progression/challenges/challenges_data.hpp"
#include "support/folders.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tombrelle::test {
namespace {

namespace fs = std::filesystem;

// Each reader checks what its file holds, and throws at the first thing that the game could not use.
TEST(DataFiles, AllReadAsTheGameReadsThem) {
    const fs::path resources = resourceFolder();
    EXPECT_NO_THROW(Characters::load(resources));
    EXPECT_NO_THROW(Powerups::load(resources));
    EXPECT_NO_THROW(ChallengesData::load(resources));
    EXPECT_NO_THROW(loadAchievementDefinitions(resources));
    EXPECT_NO_THROW(readSkeletonData(resources / "code/crossPromo/default/spine.json"));

    const auto names =
        nlohmann::json::parse(readWholeFile(resources / "pl/varnel/vq/config/languages/languageNames.json"));
    for (const auto& language : names.items()) {
        // Comparing the names shows that the language asked for is the one that was loaded.
        const Language loaded(resources, {.language = language.key()});
        EXPECT_EQ(loaded.languageName(), language.key());
    }

    TestEngine test;
    const auto definitions = filesBelow(resources / "graphics/particleDefinitions", ".json");
    // An empty list would let the loop below pass without loading a single definition.
    ASSERT_FALSE(definitions.empty());
    for (const fs::path& definition : definitions)
        EXPECT_NO_THROW(test.engine.particles.load(definition.filename().string())) << definition.filename();
}

} // namespace
} // namespace tombrelle::test
