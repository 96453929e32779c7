// The texts of the player's language, chosen once at start-up.
#pragma once

#include "core/definitions/character_category.hpp"
#include "core/definitions/powerup_id.hpp"
#include "core/language/language_text.hpp"
#include "core/language/texts.hpp"
#include "platform/device.hpp"

#include <filesystem>
#include <map>

namespace tombrelle {

// A row of the power-up shop.
struct PowerupText {
    std::string name;
    std::string description;
    double fontSize = 0;
    double descriptionFontSize = 0;
};

struct AchievementTranslation {
    std::optional<std::string> title;
    std::optional<std::string> text;
};

class Language {
public:
    // Loads the language that the device prefers, or the default one. Throws a ResourceError.
    Language(const std::filesystem::path& resourceFolder, const Device& device);

    // Its code, such as "en".
    const std::string& languageName() const { return code; }

    const LanguageText& operator[](TextKey key) const;
    const std::string& text(TextKey key) const { return (*this)[key].text; }

    // For keys that are put together at run time. Null when there is no such entry.
    const LanguageText* find(std::string_view key) const;

    const PowerupText& powerup(PowerupId id) const { return powerups[indexOf(id)]; }
    AchievementTranslation getAchievementTranslation(int typeId) const;

    // Empty for the category without a name.
    std::string categoryName(CategoryId category) const;

    // By character id. An entry without a description takes the character's own away.
    const std::map<int, std::optional<std::string>>& characterDescriptions() const { return descriptions; }

private:
    std::string code;
    std::map<std::string, LanguageText, std::less<>> languageTable;
    std::array<PowerupText, powerupCount> powerups;
    std::map<int, std::optional<std::string>> descriptions;
    LanguageText missing;
};

} // namespace tombrelle
