/*
 * Picks a language code from the device's preference, reads that language's JSON file in the
 * constructor, and answers lookups from the tables filled there. The code is settled before the
 * constructor's body runs, because it names the file to read. The top-level keys of the file are
 * sorted by their beginning into character descriptions, power-up texts and a general table. A
 * lookup by TextKey treats a missing entry as an inconsistency, while a lookup by string reports
 * it as null, and the achievement and category texts build on the latter.
 */
#include "core/language/language.hpp"

#include "core/definitions/powerup_json.hpp"
#include "core/log.hpp"
#include "core/util/strings.hpp"
#include "engine/json_file.hpp"

namespace tombrelle {

constexpr auto namesOf(Align) {
    return std::array{"left", "center", "right"};
}

// Only the text must be there. The other members stay empty without their fields, and
// LanguageText::options then puts in the default font, the caller's size and left alignment.
void mapFields(FieldReader& field, LanguageText& entry) {
    field.required("text", entry.text)("font", entry.font)("fontSize", entry.fontSize)("align", entry.align);
}

// Both sizes are required because PowerupText keeps plain numbers and has no fallback for them.
void mapFields(FieldReader& field, PowerupText& entry) {
    field.required("name", entry.name).required("description", entry.description);
    field.required("fontSize", entry.fontSize).required("descriptionFontSize", entry.descriptionFontSize);
}

namespace {

constexpr std::size_t codeLength = 2;

std::filesystem::path languageFile(const std::filesystem::path& resourceFolder, std::string_view name) {
    return resourceFolder / properties::gameResourceFolder / "config/languages" / (std::string(name) + ".json");
}

// Android may give a language's name where the others give its code.
std::string codeOfLanguageName(const std::filesystem::path& resourceFolder, const std::string& preference) {
    const auto file = languageFile(resourceFolder, properties::uiLanguageSettingsConversionFileName);
    // The search is for the preference within a listed name, so a part of the name is enough to
    // match.
    return readJsonFile(file, [&](const Json& names) {
        require(names.is_object(), "is not an object");
        for (const auto& [code, entry] : names.items())
            for (const char* kind : {"name", "nativeName"})
                if (capitalised(fromJson<std::string>(entry.at(kind))).find(capitalised(preference)) !=
                    std::string::npos)
                    return code;
        // Without a match the preference goes back unchanged, and chooseCode then tests it like a
        // code.
        return preference;
    });
}

std::string chooseCode(const std::filesystem::path& resourceFolder, const Device& device) {
    // On iOS "en-US" is cut to "en", so the search by name below is reached only on other devices:
    // there "de" passes as it is, while "Deutsch" is looked up.
    std::string code = device.isIOS() ? device.language.substr(0, codeLength) : device.language;
    if (code.size() > codeLength)
        code = codeOfLanguageName(resourceFolder, code);

    // The preference comes from outside, and must not lead to any file but a language's.
    const bool isPlainName =
        code.find_first_of("/\\.") == std::string::npos && code != properties::uiLanguageSettingsConversionFileName;
    // The overload with an error code does not throw, so a path that cannot be examined counts as
    // no file and leads to the default language.
    std::error_code unused;
    if (isPlainName && std::filesystem::is_regular_file(languageFile(resourceFolder, code), unused))
        return code;
    return std::string(properties::defaultLanguageFileName);
}

// The 7 of "character7".
std::optional<int> numberAfter(std::string_view prefix, std::string_view key) {
    // A key whose remainder is not a number gives nothing: "charactersCategory_rare" leaves
    // "sCategory_rare", and the constructor files it in the general table.
    return key.starts_with(prefix) ? numberInKey<int>(key.substr(prefix.size())) : std::nullopt;
}

} // namespace

Language::Language(const std::filesystem::path& resourceFolder, const Device& device)
    : code(chooseCode(resourceFolder, device)) {
    readJsonFile(languageFile(resourceFolder, code), [this](const Json& json) {
        FieldReader field(json);
        for (const auto& entry : json.items()) {
            const std::string& key = entry.key();
            // Indexing the map creates the entry before the field is read, so a character listed
            // without a description is still present, with an empty optional.
            if (const auto id = numberAfter("character", key))
                within(key, [&] { FieldReader(entry.value())("description", descriptions[*id]); });
            else if (const auto number = numberAfter("powerup", key))
                field(key.c_str(), powerups[indexOf(within(key, [&] { return fromJson<PowerupId>(*number); }))]);
            else
                field(key.c_str(), languageTable[key]);
        }
    });
}

const LanguageText* Language::find(std::string_view key) const {
    // The map compares with std::less<>, which lets a string_view be searched for without building
    // a string.
    const auto found = languageTable.find(key);
    return found == languageTable.end() ? nullptr : &found->second;
}

const LanguageText& Language::operator[](TextKey key) const {
    if (const LanguageText* entry = find(key.name))
        return *entry;
    // A release build goes on past this check, so the reference returned must still be valid: it
    // is to the member `missing`, whose text is empty.
    consistent(false, fmt::format("The language {} has no text {}", code, key.name));
    return missing;
}

AchievementTranslation Language::getAchievementTranslation(int typeId) const {
    // For type 3 the keys are "achievement3Title" and "achievement3". They are looked up
    // separately, so a title can be there without a text, or the reverse.
    const auto textOf = [this](const std::string& key) {
        const LanguageText* entry = find(key);
        return entry ? std::optional(entry->text) : std::nullopt;
    };
    return {textOf(fmt::format("achievement{}Title", typeId)), textOf(fmt::format("achievement{}", typeId))};
}

// A category named "rare" is looked up as "charactersCategory_rare".
std::string Language::categoryName(CategoryId category) const {
    const LanguageText* entry = find(fmt::format("charactersCategory_{}", categoryOf(category).name));
    return entry ? entry->text : std::string();
}

} // namespace tombrelle
