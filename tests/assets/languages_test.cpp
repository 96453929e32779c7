/*
 * Checks the language files against each other, then against the source code and the data files.
 * The first test boils each file down to a set of strings and compares it with that of English.
 * The other two look only at English: one for the keys that the sources and the data ask for, one
 * for the placeholders in the challenge texts. They speak for the other languages only as long as
 * the first test holds.
 */
#include "bake/files.hpp"
#include "support/folders.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

namespace tombrelle::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json languageFile(const std::string& name) {
    return json::parse(std::ifstream(resourceFolder() / "pl/varnel/vq/config/languages" / (name + ".json")));
}

json dataFile(const fs::path& name) {
    return json::parse(std::ifstream(resourceFolder() / name));
}

// What a translation has to keep: each field of each entry, whether it is blank, and the placeholders in it.
std::set<std::string> outlineOf(const json& language) {
    const std::regex placeholder(R"(\[\w+\]|<\w+>)");
    // Flattening gives one path for each leaf, so the text of shareText comes out under
    // /shareText/text.
    const json fields = language.flatten();
    std::set<std::string> outline;
    for (const auto& [path, value] : fields.items()) {
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // Blank and filled texts leave different marks, so a text left untranslated as an empty
        // string shows up as a difference. A placeholder used twice in one text counts once, since
        // this is a set.
        outline.insert(text.empty() ? path + " is blank" : path);
        for (std::sregex_iterator found(text.begin(), text.end(), placeholder), end; found != end; ++found)
            outline.insert(path + " has " + found->str());
    }
    return outline;
}

TEST(Languages, AllHaveTheSameKeysAndPlaceholders) {
    const std::set<std::string> english = outlineOf(languageFile("en"));
    EXPECT_THAT(english,
                testing::IsSupersetOf({"/shareText/text has [score]", "/nativeAlertSkipChallengeTitle/text has <num>",
                                       "/nativeAlertSkipChallengeText/text has <price>"}));

    const json names = languageFile("languageNames");
    ASSERT_GT(names.size(), 1U);
    for (const auto& language : names.items()) {
        EXPECT_THAT(outlineOf(languageFile(language.key())), testing::ContainerEq(english)) << language.key();
        EXPECT_TRUE(language.value().contains("nativeName")) << language.key();
    }
}

// The fields of its entry that the game reads, by text key.
using Needs = std::map<std::string, std::vector<std::string>>;

// Every key that the code spells out, and every key that is put together from the data files.
Needs keysTheGameReads() {
    Needs needs;
    // Finds a declaration such as TextKey title{"shareText"} and captures shareText. The raw
    // string needs its own delimiter because the pattern holds a closing bracket followed by a
    // quote.
    const std::regex spelledOut(R"re(TextKey\s+\w+\{\s*"(\w+)"\s*\})re");
    for (const char* extension : {".cpp", ".hpp"})
        for (const fs::path& file : filesBelow(PROJECT_FOLDER "/src", extension)) {
            const std::string code = readWholeFile(file);
            for (std::sregex_iterator key(code.begin(), code.end(), spelledOut), end; key != end; ++key)
                needs[(*key)[1]] = {"text"};
        }

    // Keys count from 1, so three powerups need powerup1 to powerup3.
    const json powerups = dataFile("pl/varnel/vq/config/powerupDefinition/powerups.json");
    for (std::size_t n = 1; n <= powerups.size(); ++n)
        needs[fmt::format("powerup{}", n)] = {"name", "description"};

    const json achievements = dataFile("achievements.json")["achievements"];
    for (std::size_t typeId = 1; typeId <= achievements.size(); ++typeId) {
        needs[fmt::format("achievement{}", typeId)] = {"text"};
        needs[fmt::format("achievement{}Title", typeId)] = {"text"};
    }
    return needs;
}

TEST(Languages, HoldEveryTextThatTheGameOrItsDataAsksFor) {
    const Needs needs = keysTheGameReads();
    // Only the scan of the sources can supply this key, so a pattern or folder that no longer
    // matches stops the test here instead of letting it pass with too few keys.
    ASSERT_TRUE(needs.contains("reviveHighscoreText"));
    const json english = languageFile("en");
    for (const auto& [key, fields] : needs)
        for (const std::string& field : fields)
            EXPECT_TRUE(english.contains(key) && english[key].contains(field)) << key << " needs its " << field;
}

// A challenge's text may show its numbers, but only those that it has.
TEST(Languages, DescribeEveryChallengeWithNoNumberItLacks) {
    const json english = languageFile("en");
    const std::regex placeholder(R"(\[(\w+)\])");
    const json ladder = dataFile("challengesV2.json");
    for (const auto& [list, challenges] : ladder.at("challenges").items())
        for (std::size_t n = 1; n <= challenges.size(); ++n) {
            std::string name = list;
            // A list called abc gives challengesAbc1InfoWidget for its first challenge, the one at
            // index 0.
            name[0] = static_cast<char>(std::toupper(name[0]));
            const std::string key = fmt::format("challenges{}{}InfoWidget", name, n);
            // Reading a missing key of a constant json object is undefined, so the test has to
            // stop first.
            ASSERT_TRUE(english.contains(key)) << key;
            const std::string text = english[key]["text"];
            for (std::sregex_iterator value(text.begin(), text.end(), placeholder), end; value != end; ++value)
                EXPECT_TRUE(challenges[n - 1].contains((*value)[1])) << key << " shows " << (*value)[0];
        }
}

} // namespace
} // namespace tombrelle::test
