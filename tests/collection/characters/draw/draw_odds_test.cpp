/*
 * Checks how the candidates of a draw become sectors of the wheel, and how a winner and a stop
 * angle are chosen from those sectors. The tests build candidates by category, pass them to
 * drawSectors, and then either compare the ranges and slices with worked numbers or draw many
 * times and count the wins. The first five draws follow a fixed order of categories where they
 * can, and later ones are left to chance.
 */
#include "collection/characters/draw/draw_odds.hpp"
#include "engine/random.hpp"

#include <gmock/gmock.h>

#include <map>

namespace tombrelle::test {
namespace {

using enum CategoryId;

// Candidates with so many of each category, in category order.
class Candidates {
public:
    // The map is sorted by its key, which puts the candidates in category order. Ids count up from
    // 3, so no two are alike.
    explicit Candidates(const std::map<CategoryId, int>& counts) {
        for (const auto& [category, count] : counts)
            for (int each = 0; each < count; ++each)
                definitions.push_back({.id = static_cast<int>(definitions.size()) + 3, .categoryIdx = category});
    }

    // The list points into this object's own definitions, so the object has to outlive the list
    // and the sectors and results made from it.
    CharacterList list() const {
        CharacterList list;
        for (const CharacterDefinition& definition : definitions)
            list.push_back(&definition);
        return list;
    }

private:
    std::vector<CharacterDefinition> definitions;
};

struct Range {
    CategoryId category;
    double from;
    double to;
};

std::vector<Range> rangesOf(const std::vector<DrawSector>& sectors) {
    std::vector<Range> ranges;
    std::ranges::transform(sectors, std::back_inserter(ranges), [](const DrawSector& sector) {
        return Range{sector.category, sector.winsFrom, sector.winsTo};
    });
    return ranges;
}

// Bounds come from divisions, so they are compared with a small tolerance instead of exactly.
MATCHER_P3(IsRange, category, from, to, "") {
    return arg.category == category && std::abs(arg.from - from) < 1e-9 && std::abs(arg.to - to) < 1e-9;
}

std::vector<double> percentagesOf(const std::vector<PieValue>& slices) {
    std::vector<double> percentages;
    std::ranges::transform(slices, std::back_inserter(percentages), &PieValue::percentage);
    return percentages;
}

// Every result has to be a candidate of the category whose range holds the stop angle.
std::map<CategoryId, int> drawMany(const std::vector<DrawSector>& sectors, int drawNumber, int times) {
    // A fixed seed gives the same draws on each run, so the counts below cannot fail now and then.
    Random random(7);
    std::map<CategoryId, int> wins;
    for (int each = 0; each < times; ++each) {
        const DrawResult result = chooseDrawResult(sectors, drawNumber, random);
        const auto sector = std::ranges::find(sectors, result.character->categoryIdx, &DrawSector::category);
        EXPECT_NE(sector, sectors.end());
        EXPECT_TRUE(sector->wins(result.stopAngle)) << result.stopAngle;
        ++wins[result.character->categoryIdx];
    }
    return wins;
}

TEST(DrawOdds, SectorsSlicesAndRangesFollowTheShareOfCandidates) {
    const Candidates candidates({{common, 10}, {rare, 30}});
    const std::vector<DrawSector> sectors = drawSectors(candidates.list());

    // Ten of 40 candidates get 90 degrees and the other 30 get 270. Each range keeps 10 degrees
    // away from both ends of its sector: 0 to 90 becomes 10 to 80, and 90 to 360 becomes 100 to
    // 350.
    EXPECT_THAT(rangesOf(sectors), testing::ElementsAre(IsRange(common, 10, 80), IsRange(rare, 100, 350)));
    // Shares of 25 and 75 percent each give up 1 percent to the divider that follows them.
    EXPECT_THAT(percentagesOf(drawWheelSlices(sectors)), testing::ElementsAre(24, 1, 74, 1));
    EXPECT_EQ(sectors[0].candidates.size(), 10);
}

TEST(DrawOdds, ARandomDrawWeighsTheWholeDegreesOfEachRange) {
    const Candidates candidates({{common, 10}, {rare, 30}});
    // A hundred draws for each of the 322 whole degrees, 71 from 10 to 80 and 251 from 100 to 350.
    // Commons should win about 7,100 times. Draw number 6 is the first that no order decides.
    constexpr int times = 32'200;
    const std::map<CategoryId, int> wins = drawMany(drawSectors(candidates.list()), 6, times);

    // 71 whole degrees of 322, not the quarter that the commons are of the candidates. Three standard deviations.
    EXPECT_NEAR(wins.at(common) / double(times), 71.0 / 322, 0.007);
}

TEST(DrawOdds, TheFirstFiveDrawsFollowTheOrderOfCategories) {
    // Equal counts give each category 120 degrees, wide enough for any of them to win when its
    // turn comes.
    const Candidates candidates({{common, 20}, {rare, 20}, {epic, 20}});
    const std::vector<DrawSector> sectors = drawSectors(candidates.list());
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(drawMany(sectors, number, 50).at(properties::charactersUnlockOrder.at(number - 1)), 50) << number;
}

// A category named by the order may have nobody left, or a sector too narrow to stop on: then chance decides.
TEST(DrawOdds, AnOrderedDrawThatCannotBeKeptIsARandomOne) {
    struct Case {
        std::map<CategoryId, int> counts;
        int drawNumber; // whose ordered category cannot win
    };
    // In the first case nobody is left of the category whose turn it is. In the second the one
    // epic gets 360 / 61, about 5.9 degrees, which is less than the 20 that the margins take. Both
    // leave two categories to share the wins.
    for (const Case& example : {Case{{{common, 4}, {epic, 4}}, 2}, Case{{{common, 30}, {rare, 30}, {epic, 1}}, 5}}) {
        const Candidates candidates(example.counts);
        const std::map<CategoryId, int> wins = drawMany(drawSectors(candidates.list()), example.drawNumber, 400);
        EXPECT_FALSE(wins.contains(properties::charactersUnlockOrder.at(example.drawNumber - 1)));
        EXPECT_EQ(wins.size(), 2);
    }
}

TEST(DrawOdds, TheLastCategoryLeftTakesTheWholeWheel) {
    const Candidates candidates({{epic, 3}});
    const std::vector<DrawSector> sectors = drawSectors(candidates.list());
    // With no neighbour there is no margin and no divider: the range is the full circle and the
    // second slice is 0.
    EXPECT_THAT(rangesOf(sectors), testing::ElementsAre(IsRange(epic, 0, 360)));
    EXPECT_THAT(percentagesOf(drawWheelSlices(sectors)), testing::ElementsAre(100, 0));
    EXPECT_EQ(drawMany(sectors, 1, 20).at(epic), 20);
}

// Ranges whose bounds are not whole: an ordered draw still stops inside its own.
TEST(DrawOdds, AnOrderedDrawStopsInsideItsRange) {
    const Candidates candidates({{common, 15}, {rare, 1}}); // rare wins from 347.5 to 350 degrees
    const std::vector<DrawSector> sectors = drawSectors(candidates.list());
    // Makes sure that the case still has a broken bound. Rounding 347.5 down would stop at 347,
    // outside the range, and drawMany would report it.
    ASSERT_NE(sectors[1].winsFrom, std::floor(sectors[1].winsFrom));
    EXPECT_EQ(drawMany(sectors, 2, 300).at(rare), 300);
}

} // namespace
} // namespace tombrelle::test
