/*
 * Runs the counting rules of achievements on short scripts and checks how stored progress meets
 * changed definitions. Played builds a record from JSON fields, then turns each letter into a run
 * start, a deed or a run's end, and stops as soon as the record succeeds. The letters played so
 * far therefore show at which step it was earned. The last test skips the scripts and hands old
 * records to the reconciling function with a new list of definitions.
 */
#include "core/language/language.hpp"
#include "progression/achievements/achievement_counting.hpp"
#include "progression/achievements/achievement_setup.hpp"
#include "support/folders.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

using enum AchievementObjective;

// Plays a script with one letter to each thing that happens. A capital letter starts a run with a character, and
// '|' ends it.
struct Played {
    // The braces are added here, so fields is only the inside of a JSON object. A letter missing
    // from both maps makes at() throw.
    Played(const std::string& fields, std::string_view script)
        : record(createAchievement(1, fromJson<AchievementDefinition>(Json::parse("{" + fields + "}")))) {
        const std::map<char, AchievementDeed> deeds{
            {'.', {score}},
            {':', {score, 2}},
            {'*', {currency}},
            {'b', {.objective = usingPowerup, .powerup = PowerupId::booster}},
            {'s', {.objective = usingPowerup, .powerup = PowerupId::slowMotion}},
            {'S', {.objective = score, .runningPowerup = PowerupId::slowMotion}},
            {'7', {.objective = unlockSpecificCharacters, .character = 7}},
            {'8', {.objective = unlockSpecificCharacters, .character = 8}},
            {'c', {.objective = completeNumberOfChallenges, .value = 3, .overwrite = true}},
        };
        const std::map<char, UsingData> starts{{'A', {7, 4}}, {'B', {8, 4}}, {'C', {9, 1}}, {'R', {9, 1, true}}};
        for (const char letter : script) {
            // Checked before each letter, so played ends with the one that completed the
            // achievement. It equals the script only if success came at the last letter and not
            // before.
            if (record.success)
                break;
            played += letter;
            if (letter == '|')
                settleRunOver(record, who);
            else if (starts.contains(letter))
                countRunStart(record, who = starts.at(letter));
            else
                countDeed(record, deeds.at(letter), who);
        }
    }

    AchievementRecord record;
    UsingData who{.character = 9, .characterCat = 1};
    std::string played;
};

// Ends in a comma and has to stand in front of other fields; the two below have none and come
// last.
const std::string oneRun = R"("inOneRun": true, )";
const std::string tenPoints = R"("objective": "score", "valueX": 10)";
const std::string threePoints = R"("objective": "score", "valueX": 3)";

TEST(AchievementCounting, CompletesAtTheLastStepOfEachScriptAndNoSooner) {
    // Some scripts traced: "..|.|::" loses its points at each run's end, and 2 + 2 passes the 3 in
    // the last run. With exactValue 11 points fail and 10 succeed, but only at '|'. In
    // "..*..|*..." points before the star do not count, so the first run has just two. C and R
    // share character and category, so id 1 is met by R's random flag alone. In "A..|B...|A." each
    // character has a count of its own, and A needs 2 + 1.
    const std::vector<std::pair<std::string, std::string>> cases{
        {threePoints, "..|."},
        {oneRun + threePoints, "..|.|::"},
        {R"("incremental": "valueX", )" + tenPoints, ":::|::"},
        {oneRun + R"("exactValue": true, )" + tenPoints, "...........|..........|"},
        {oneRun + R"("betweenValue": true, "valueY": 5, )" + threePoints, "......|....|"},
        {oneRun + R"("incremental": "valueZ", "valueZ": 2, )" + threePoints, "......|..."},
        {oneRun + R"("condition": {"objective": "currency"}, )" + threePoints, "..*..|*..."},
        {R"("objective": "usingPowerup", "usingPowerup": 1, "valueX": 2)", "bsssb"},
        {R"("objective": "score", "duringPowerup": 2, "valueX": 2)", "..S..S"},
        {R"("objective": "unlockSpecificCharacters", "unlockCharacters": [7, 8], "incremental": "unlockCharacters")",
         "7778"},
        {R"("objective": "completeNumberOfChallenges", "valueX": 3, "incremental": "valueX")", "c"},
        {R"("objective": "using", "using": [["any", "characters", [1]]])", "CR"},
        {R"("objective": "using", "using": [["all", "characters", [7, 8]]], "incremental": "valueUsing")", "AAB"},
        {R"("objective": "using", "using": [["all", "characterCategories", [1, 4]]], "incremental": "valueUsing")",
         "AC"},
        {R"("using": [["all", "characters", [7, 8]]], "incremental": "valueUsing", )" + threePoints, "A..|B...|A."},
        {R"("using": [["any", "characterCategories", [4]]], )" + oneRun + threePoints, "C....|A..."},
    };
    for (const auto& [fields, script] : cases) {
        const Played result(fields, script);
        EXPECT_TRUE(result.record.success) << fields << " after " << script;
        EXPECT_EQ(result.played, script) << fields;
    }
}

TEST(AchievementCounting, TakesAtMostOneStepInEachRunOfOne) {
    // The first run scores 6 but takes one step, the second falls short, and the third takes the
    // next. That run has not ended, so the record stays blocked with its value back at 0.
    const Played steps(oneRun + R"("incremental": "valueZ", "valueZ": 3, )" + threePoints, "......|.|...");
    EXPECT_EQ(steps.record.currentIncremental, 2);
    EXPECT_EQ(steps.record.currentValue, 0);
    EXPECT_TRUE(steps.record.blockedUntilRunOverEvent);
}

// An update of the game may change the definitions at their end, or give a position another objective.
TEST(AchievementSetup, KeepsProgressWhereTheObjectiveStaysAndStartsAfreshWhereItChanged) {
    const auto definition = [](const std::string& fields) {
        return fromJson<AchievementDefinition>(Json::parse("{" + fields + "}"));
    };
    const Language language(resourceFolder(), Device{});
    std::vector<AchievementRecord> records{
        createAchievement(1, definition(threePoints)),
        createAchievement(2, definition(R"("objective": "run", "valueX": 10, "incremental": "valueX")"))};
    records[0].currentValue = 2;
    records[1].currentIncremental = 7;

    const std::vector<AchievementDefinition> update{
        definition(tenPoints), definition(R"("objective": "currency", "valueX": 10, "incremental": "valueX")"),
        definition(R"("objective": "screenshotShared", "valueX": 1)")};
    // Records and definitions are matched by position, with type ids counted from 1. The first
    // keeps its 2 points under the new target of 10, the second loses its 7 steps with its old
    // objective, and the third is created.
    reconcileAchievements(records, update, language);
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].currentValue, 2);
    EXPECT_EQ(records[0].valueX, 10) << "the rules are taken anew";
    EXPECT_EQ(records[1].objective, currency);
    EXPECT_EQ(records[1].currentIncremental, 0);
    EXPECT_EQ(records[2].typeId, 3);
    EXPECT_EQ(records[2].currentValue, 0);
}

} // namespace
} // namespace tombrelle::test
