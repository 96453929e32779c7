#include "collection/characters/wheel/wheel_track.hpp"
#include "core/definitions/characters.hpp"
#include "support/folders.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using enum CategoryId;

std::vector<CharacterDefinition> definitionsOf(std::initializer_list<CategoryId> categories) {
    std::vector<CharacterDefinition> definitions;
    for (const CategoryId category : categories)
        definitions.push_back({.id = static_cast<int>(definitions.size()) + 1, .categoryIdx = category});
    return definitions;
}

// The wheel shows the last definition first; the first one closes the lap.
TEST(WheelTrack, CharactersLieOnePitchApartWithAGapBeforeEachNewCategory) {
    const std::vector<CharacterDefinition> definitions = definitionsOf({rare, common, common, rare});
    const WheelTrack track(definitions);
    constexpr double pitch = WheelTrack::pitch;
    EXPECT_EQ(track.characterAt(0).id, 3);
    EXPECT_DOUBLE_EQ(track.angleAt(0), 24);
    EXPECT_DOUBLE_EQ(track.angleAt(1), 24 + pitch);
    EXPECT_DOUBLE_EQ(track.angleAt(2), 32 + 2 * pitch);
    EXPECT_EQ(track.characterAt(3).id, 4);
    EXPECT_DOUBLE_EQ(track.angleAt(3), 32 + 3 * pitch);
    EXPECT_DOUBLE_EQ(track.angleAt(4), 40 + 4 * pitch);
}

// However far the wheel turns, and across the end of the list, every step is a pitch, or a pitch and a gap.
TEST(WheelTrack, HasNoSeamAnywhereInAnyNumberOfTurns) {
    const Characters characters = Characters::load(resourceFolder());
    const WheelTrack track(characters.charactersGetAllData());
    const int count = characters.count();
    for (int place = -3 * count; place < 3 * count; ++place) {
        const double step = track.angleAt(place + 1) - track.angleAt(place);
        const bool newCategory = track.characterAt(place).categoryIdx != track.characterAt(place + 1).categoryIdx;
        ASSERT_NEAR(step, WheelTrack::pitch + (newCategory ? WheelTrack::categoryGap : 0), 1e-9) << place;
        ASSERT_EQ(track.characterAt(place + count).id, track.characterAt(place).id);

        const double angle = track.angleAt(place);
        EXPECT_EQ(track.findNearest(angle), place);
        EXPECT_EQ(track.findNearest(angle + 0.49 * step), place);
        EXPECT_EQ(track.findNearest(angle + 0.51 * step), place + 1);
    }
}

// Also the characters at the start of the list, whose run-up lies in the turn before.
TEST(WheelTrack, OpensTenCharactersBeforeAnyCharacter) {
    const Characters characters = Characters::load(resourceFolder());
    const WheelTrack track(characters.charactersGetAllData());
    for (const CharacterDefinition& character : characters.charactersGetAllData()) {
        const int opening = track.openingPlace(character.id);
        EXPECT_EQ(track.placeAhead(character.id, opening), opening + 10) << character.id;
        EXPECT_EQ(track.characterAt(opening + 10).id, character.id);
    }
}

// A spin after the opening passes the characters between the two in the order of the list, in whichever turn it starts.
TEST(WheelTrack, LaterSpinsStayWithinTheSameTurn) {
    const Characters characters = Characters::load(resourceFolder());
    const WheelTrack track(characters.charactersGetAllData());
    const int count = characters.count();
    const int chosen = characters.charactersGetAllData()[5].id;
    const int inList = track.placeOf(chosen);
    for (const int from : {-count, 0, 3, inList, count - 1, 3 * count + 7}) {
        const int target = track.placeOf(chosen, from);
        EXPECT_EQ(track.characterAt(target).id, chosen) << from;
        EXPECT_EQ(target - inList, from - (from % count + count) % count) << from;
    }
}

} // namespace
} // namespace tombrelle::test
