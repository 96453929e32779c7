#include "support/folders.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

namespace tombrelle::test {
namespace {

nlohmann::json languageFile(const std::string& name) {
    return nlohmann::json::parse(std::ifstream(resourceFolder() / "pl/varnel/vq/config/languages" / (name + ".json")));
}

// What a translation has to keep: each field of each entry, whether it is blank, and the placeholders in it.
std::set<std::string> outlineOf(const nlohmann::json& language) {
    const std::regex placeholder(R"(\[\w+\]|<\w+>)");
    const nlohmann::json fields = language.flatten();
    std::set<std::string> outline;
    for (const auto& [path, value] : fields.items()) {
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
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

    const nlohmann::json names = languageFile("languageNames");
    ASSERT_GT(names.size(), 1U);
    for (const auto& language : names.items())
        EXPECT_THAT(outlineOf(languageFile(language.key())), testing::ContainerEq(english)) << language.key();
}

} // namespace
} // namespace tombrelle::test
