/*
 * Checks what the cross promotion accepts from outside: the list of games in a server's answer,
 * the same list read back from its cache, and the folders of pictures and animation data. App
 * identifiers become names of files and folders, so much of the test data tries to use them as
 * paths. The list tests work on text alone, while the folder tests damage copies of the default
 * promotion in a temporary folder.
 */
#include "core/properties/services.hpp"
#include "engine/files.hpp"
#include "services/cross_promo/cross_promo.hpp"
#include "support/folders.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;
using testing::Key;

TEST(PromoList, EntriesThatCouldLeaveTheCachesFolderOrAreMalformedAreSkipped) {
    // Two entries pass, and they show that the version may be a number or a text. The others fail
    // by a path in the identifier or version, a missing or wrongly typed field, or by being the
    // game itself, whose identifier is passed in below.
    const char* answer = R"({"s": true, "g": [
        {"n": "Owl", "a": "com.example.owl", "i": "http://example.com/owl.png", "v": 3},
        {"n": "Up", "a": "../../documents", "i": "http://example.com/up.png", "v": 1},
        {"n": "Deep", "a": "com/example", "i": "", "v": 1},
        {"n": "Version", "a": "com.example.version", "i": "", "v": "../1"},
        {"n": "Dot", "a": "..", "i": "", "v": 1},
        {"n": 7, "a": "com.example.number", "v": 1},
        "no object",
        {"n": "Us", "a": "com.example.us", "i": "", "v": 2},
        {"n": "Fox", "a": "com.example.fox", "v": "2b", "u": "https://example.com/fox", "m": true}]})";
    const std::optional<PromoGames> games = decodeGamesList(answer, "com.example.us");
    ASSERT_TRUE(games);
    // The result is ordered by identifier, so the fox comes before the owl although it is last in
    // the answer.
    EXPECT_THAT(*games, ElementsAre(Key("com.example.fox"), Key("com.example.owl")));
    EXPECT_EQ(games->at("com.example.owl").order, 1);
    EXPECT_EQ(games->at("com.example.fox").order, 9) << "the skipped ones keep their places";
    EXPECT_EQ(games->at("com.example.fox").iconFileName(), "com.example.fox_2b.png");

    // The first entry has a path as its identifier; the second is filed under a different
    // identifier from the one it holds. The cache as such is readable, so the result is an empty
    // list and not a missing one.
    const std::string hostileCache = R"({"../evil": {"name": "Evil", "appId": "../evil", "icon": "", "iconVersion": "1",
        "order": 1}, "com.example.owl": {"name": "Owl", "appId": "com.example.other", "iconVersion": "1", "order": 2}})";
    EXPECT_THAT(*decodeGamesCache(encodeGamesCache(*games)),
                ElementsAre(Key("com.example.fox"), Key("com.example.owl")));
    EXPECT_TRUE(decodeGamesCache(hostileCache)->empty());
}

TEST(PromoList, AnAnswerThatIsNoListLeavesTheListAsItWas) {
    for (const char* answer :
         {"", "garbage{", R"({"s": true})", R"({"s": false, "g": []})", R"({"s": true, "g": 3})", "[1, 2]"})
        EXPECT_FALSE(decodeGamesList(answer, "com.example.us")) << answer;
}

class PromoFolders : public testing::Test {
protected:
    // The name must be new within the test, since copying onto files that exist throws.
    std::filesystem::path copyOfDefault(const std::string& appId) {
        std::filesystem::path folder = caches.path() / appId;
        std::filesystem::copy(resourceFolder() / properties::defaultPromoFolder, folder);
        return folder;
    }

    TemporaryFolder caches;
};

TEST_F(PromoFolders, OnlyACompleteAndWellFormedFolderIsChosen) {
    const std::filesystem::path whole = copyOfDefault("whole");
    // Shows that the default passes, so each refusal below comes from the one change made to its
    // copy.
    ASSERT_TRUE(checkCpsFiles(whole));

    struct Damage {
        const char* what;
        std::function<void(const std::filesystem::path&)> apply;
    };
    const Damage damages[] = {
        {"a picture is missing", [](const auto& folder) { std::filesystem::remove(folder / "wing.png"); }},
        {"the placement is no object", [](const auto& folder) { writeFile(folder / "data.json", "[1]"); }},
        {"the placement has a text for a number",
         [](const auto& folder) { writeFile(folder / "data.json", R"({"x": "left"})"); }},
        {"the skeleton is garbage", [](const auto& folder) { writeFile(folder / "spine.json", "{{"); }},
        {"an attachment reaches out of the folder",
         [](const auto& folder) {
             writeFile(folder / "spine.json",
                       R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "../x"}],
                           "attachments": {"../x": {"width": 1, "height": 1}}})");
         }},
        {"a picture is no picture", [](const auto& folder) { writeFile(folder / "body.png", "not a picture"); }},
    };
    for (const Damage& damage : damages) {
        // The description doubles as the folder's name, which gives each damage a fresh copy.
        const std::filesystem::path folder = copyOfDefault(damage.what);
        damage.apply(folder);
        EXPECT_FALSE(checkCpsFiles(folder)) << damage.what;
    }

    // The keys are the folder names. "broken" sorts ahead of "whole", so a choice that did not
    // check the files would come upon it first. The identifier of "whole" differs from its key to
    // show which of the two ends up in `appId`.
    const PromoGames games{{"broken", {.appId = "broken"}}, {"whole", {.appId = "com.example.whole"}}};
    copyOfDefault("broken");
    std::filesystem::remove(caches.path() / "broken" / "spine.json");
    const std::optional<PromoItem> chosen = chooseCpsGame(caches.path(), "", games);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->cpsDir, "whole");
    EXPECT_EQ(chosen->appId, "com.example.whole");
}

} // namespace
} // namespace tombrelle::test
