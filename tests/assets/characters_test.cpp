#include "collection/characters/wheel/wheel_track.hpp"
#include "core/definitions/characters.hpp"
#include "core/properties/economy.hpp"
#include "core/properties/ladder.hpp"
#include "support/folders.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace tombrelle::test {
namespace {

using testing::ElementsAreArray;

// The numbers of the challenges whose reward is a character, up the whole ladder.
std::vector<std::string> challengesThatGiveACharacter() {
    std::vector<std::string> numbers;
    for (int number = 1; number <= properties::allChallengesCount; ++number) {
        const auto reward = properties::challengesRewards.at((number - 1) % properties::challengesRewards.size());
        if (reward == ChallengeReward::character)
            numbers.push_back(std::to_string(number));
    }
    return numbers;
}

// The collection a player can finish: every character has a way to be won, and the chooser's wheel meets itself.
TEST(ShippedCharacters, CanAllBeWonAndCloseTheWheel) {
    const std::vector<CharacterDefinition> characters = Characters::load(resourceFolder()).charactersGetAllData();

    // A category that came back later in the list would put a second gap in the wheel.
    std::set<CategoryId> seen;
    int runs = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const CategoryId category = characters[i].categoryIdx;
        if (category == characters[(i + 1) % characters.size()].categoryIdx)
            continue;
        ++runs;
        EXPECT_TRUE(seen.insert(category).second) << "category " << static_cast<int>(category) << " is split";
    }
    const double lap = static_cast<double>(characters.size()) * WheelTrack::pitch + runs * WheelTrack::categoryGap;
    const double seam = std::remainder(lap, 360);
    EXPECT_LT(std::abs(seam), 0.5) << characters.size() << " characters in " << runs << " runs leave a seam";

    // The ladder hands out the challenge characters in the order of the file, each described by its challenge.
    std::vector<std::string> described;
    for (const CharacterDefinition& character : characters) {
        EXPECT_FALSE(character.iap_code) << character.name << " is sold";
        if (character.isChallengeReward())
            described.push_back(character.description.value_or(""));
        if (character.categoryIdx == CategoryId::blank) {
            const bool ownedFromTheStart = character.id == randomCharacterId || character.id == defaultCharacterId;
            EXPECT_TRUE(ownedFromTheStart || character.like) << character.name << " cannot be won";
        }
    }
    EXPECT_THAT(described, ElementsAreArray(challengesThatGiveACharacter()));
}

} // namespace
} // namespace tombrelle::test
