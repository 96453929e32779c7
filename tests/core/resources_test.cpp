/*
 * Writes small configuration files into a temporary folder and loads characters, power-ups and
 * languages from them, to see what a good file turns into and how a bad one is reported. Every
 * load starts from a folder path, so a test controls what the loader finds; only the choice of
 * language runs on the real resources. A fault must surface as a ResourceError whose message leads
 * to the cause.
 */
#include "core/definitions/characters.hpp"
#include "core/definitions/iap_table.hpp"
#include "core/definitions/powerups.hpp"
#include "core/language/language.hpp"
#include "engine/failure.hpp"
#include "support/folders.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Resources : public testing::Test {
protected:
    // The loaders get only the top folder, so this prefix has to match the place where they look
    // for their files.
    void write(const std::string& name, std::string_view content) const {
        folder.write("pl/varnel/vq/config/" + name, content);
    }

    // The two that everybody owns, and a third with these further fields.
    Characters loadCharacters(const std::string& fields) const {
        // The further fields come last in the third entry, so repeating id, categoryIdx or images
        // there replaces the value given before. They must not be empty, as a comma stands in
        // front of them.
        write("charactersDefinition/characters.json", R"([
            {"id": 1, "name": "Any", "categoryIdx": 6, "alpha": 1, "images": ["a.png"], "description": "from the file"},
            {"id": 2, "name": "Two", "categoryIdx": 6, "alpha": 1, "images": ["b.png"], "description": "from the file"},
            {"id": 3, "name": "Three", "categoryIdx": 1, "alpha": 1, "images": ["c.png"], )" +
                                                          fields + "}]");
        return Characters::load(folder.path());
    }

    TemporaryFolder folder;
};

TEST_F(Resources, LayersTracksAndEmittersAreReadIntoOrder) {
    const Characters characters = loadCharacters(R"(
        "images": [{"image": "back.png"}, {"image": "eye.png", "size": [40, 20], "anchor": [null, 1]}],
        "imageAnimation": {"2": {"time": 800, "100": {"alpha": 1}, "25": {"color": [10, 20, 30]}, "0": {}, "5": {}}},
        "passiveParticles": {"1": {"position": [0, 9], "emitterPath": "trail.json",
                                   "particleAnimation": {"time": 50, "0": {"startColor": [1, 2, 3], "rate": 4}}}},
        "jumpParticles": [{"position": [0, 0], "emitterPath": "puff.json"}], "iap_code": "three")");
    // The keys in the file count layers from 1, so the animation under "2" belongs to images[1].
    const CharacterDefinition& three = *characters.getCharacterData("Three");

    ASSERT_EQ(three.images.size(), 2);
    // Without a size the layer is 120 wide, and a null in an anchor stands for 0.5 on that axis.
    EXPECT_EQ(three.images[0].size.width, 120);
    EXPECT_FALSE(three.images[0].imageAnimation);
    EXPECT_EQ(three.images[1].anchor, Point(0.5, 1));

    std::vector<double> moments;
    // The empty fallback makes a missing animation fail on the list of moments below. The loop
    // keeps the temporary alive, because its range is a direct member of it.
    for (const ImageKeyframe& keyframe :
         three.images[1].imageAnimation.value_or(KeyframeAnimation<ImageKeyframe>{}).keyframes)
        moments.push_back(keyframe.percent);
    // Keyframes are sorted as numbers; as text, 100 would come before 25 and 5.
    EXPECT_THAT(moments, testing::ElementsAre(0, 5, 25, 100));

    const auto track = three.passiveParticles.at(0).particleAnimation.value_or(KeyframeAnimation<ParticleKeyframe>{});
    EXPECT_EQ(track.keyframes.at(0).startColor, Hsb({1, 2, 3}));
    EXPECT_THAT(track.keyframes.at(0).properties, testing::ElementsAre(testing::Pair("rate", 4)));
    EXPECT_EQ(three.jumpParticles.at(0).emitterPath, "puff.json");

    // Each store puts its own package in front of the product's code, and amazon shares the
    // android one. The character's iap_code adds a product at the end of the table.
    const auto products = iapTable({.BUNDLE_ID_IOS = "ios.game", .ANDROID_PACKAGE = "android.game"}, characters);
    EXPECT_EQ(products.front().idAt(TargetStore::amazon), "android.game.gold1");
    EXPECT_EQ(products.back().type, "iap.three");
    EXPECT_EQ(products.back().idAt(TargetStore::apple), "ios.game.three");
}

TEST_F(Resources, AFaultyFileIsNamedWithItsFault) {
    // The folder is still empty here, so even a file that does not exist is named.
    EXPECT_THAT([&] { Characters::load(folder.path()); }, ThrowsMessage<ResourceError>(HasSubstr("characters.json")));
    EXPECT_THAT([&] { Language(folder.path(), {}); }, ThrowsMessage<ResourceError>(HasSubstr("en.json")));

    // Each fault goes into the third character, hence "entry 3"; the bare word breaks the JSON
    // itself and is reported as a parse error.
    for (const auto& fault : std::vector<std::pair<std::string, std::string>>{
             {R"("images": [])", "entry 3: Character has no images!!!!"},
             {R"("categoryIdx": 7)", "categoryIdx: 7 is not known"},
             {R"("id": 2)", "another character"},
             {R"("imageAnimation": {"1": {"time": 100, "50": {}}})", "no keyframe at 0"},
             {R"("imageAnimation": {"1": {"time": 0, "0": {}}})", "takes no time"},
             {R"("jumpParticles": [{"position": [0, 0]}])", "emitterPath: is missing"},
             {"oops", "parse error"}})
        EXPECT_THAT([&] { loadCharacters(fault.first); },
                    ThrowsMessage<ResourceError>(AllOf(HasSubstr("characters.json"), HasSubstr(fault.second))));

    struct BoosterFault {
        std::string values;
        std::string prices;
        std::string fault;
    };
    // Each row breaks one rule and keeps the others: the first has four prices for its four
    // values, so only the number of levels is wrong.
    for (const BoosterFault& booster :
         std::vector<BoosterFault>{{"[1, 2, 3, 4]", "[5, 6, 7, 8]", "five levels"},
                                   {"[1, 2, 3, 4, 5]", "[5, 6, 7, 8]", "as many prices"},
                                   {"[1, 2, 3, 4, 5]", "[5, 6, 0, 8, 9]", "not above 0"},
                                   {"[1, 2, 3.5, 4, 5]", "[5, 6, 7, 8, 9]", "not whole"}}) {
        write("powerupDefinition/powerups.json", R"([{"id": 1, "iconName": "x", "values": )" + booster.values +
                                                     R"(, "pricesList": )" + booster.prices + "}]");
        EXPECT_THAT([&] { Powerups::load(folder.path()); }, ThrowsMessage<ResourceError>(HasSubstr(booster.fault)))
            << booster.fault;
    }
}

TEST_F(Resources, ThePreferenceChoosesTheLanguage) {
    using enum OperatingSystem;
    // A code loses its region, so fr-CA becomes fr. On android the preference is a language's
    // name, accepted in English or in the language itself, in capitals or cut short. Whatever
    // matches no language, empty text included, gives en.
    for (const auto& [system, preference, code] :
         std::vector<std::tuple<OperatingSystem, std::string, std::string>>{{iOS, "fr-CA", "fr"},
                                                                            {desktop, "pl", "pl"},
                                                                            {android, "POLISH", "pl"},
                                                                            {android, "français", "fr"},
                                                                            {android, "Fren", "fr"},
                                                                            {android, "Klingon", "en"},
                                                                            {android, "", "en"},
                                                                            {iOS, "de-AT", "en"},
                                                                            {desktop, "../languages/pl", "en"},
                                                                            {desktop, "languageNames", "en"}})
        EXPECT_EQ(Language(resourceFolder(), {.system = system, .language = preference}).languageName(), code)
            << preference;
}

TEST_F(Resources, ALanguageReplacesTheDescriptionsThatItHasEntriesFor) {
    // An entry without a description is not the same as no entry: character 1 loses the text from
    // its file, while character 2, which has no entry, keeps it.
    write("languages/en.json", R"({"character1": {}, "character3": {"description": "translated"},
                                   "achievement4Title": {"text": "Hopper"}})");
    const Language language(folder.path(), {});
    Characters characters = loadCharacters(R"("description": "from the file")");
    characters.translate(language);

    EXPECT_EQ(characters.getCharacterDataById(1)->description, std::nullopt);
    EXPECT_EQ(characters.getCharacterDataById(2)->description, "from the file");
    EXPECT_EQ(characters.getCharacterDataById(3)->description, "translated");
    EXPECT_EQ(language.getAchievementTranslation(4).title, "Hopper");
    // A title without a text leaves the text unset and is no fault.
    EXPECT_EQ(language.getAchievementTranslation(4).text, std::nullopt);
}

} // namespace
} // namespace tombrelle::test
