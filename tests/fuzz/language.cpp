// A language file: one that reads answers every text the game asks for, the power-ups, categories and achievements.
#include "core/language/language.hpp"

#include "core/language/texts.hpp"
#include "core/properties/interface.hpp"
#include "engine/failure.hpp"
#include "fuzzing.hpp"

using namespace tombrelle;

// The fresh folder holds en.json and no other language. The texts asked for are thrown away: the
// calls are there to reach a fault or an error. A ResourceError may come from the constructor or
// from any lookup, and must then be a clear one; an exception of another type escapes and ends the
// run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::TemporaryFolder folder;
    folder.write(std::filesystem::path(properties::gameResourceFolder) / "config/languages/en.json",
                 fuzz::textOf(data, size));
    try {
        const Language language(folder.path(), Device{});
        fuzz::holds(language.languageName() == "en", "the only language there is chosen");
        language.text(texts::reviveText);
        language.find("characterName1");
        // Ids count from 1, so the last one equals the count and the loop includes it.
        for (int powerup = 1; powerup <= static_cast<int>(powerupCount); ++powerup)
            language.powerup(static_cast<PowerupId>(powerup));
        for (int category = 1; category <= static_cast<int>(CategoryId::blank); ++category)
            language.categoryName(static_cast<CategoryId>(category));
        for (int achievement = -1; achievement <= 40; ++achievement)
            language.getAchievementTranslation(achievement);
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
