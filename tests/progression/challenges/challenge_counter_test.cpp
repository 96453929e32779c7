/*
 * Plays short scripts, one letter for each deed, against challenges built from fragments of JSON.
 * The scripts pin down the step at which a challenge completes, which failed runs count as tries
 * and what is kept of a run that fell short. Played feeds the script to a ChallengeCounter and
 * holds the outcome for the checks. The last test plays nothing: it looks at the targets a record
 * gets and the text made from them.
 */
#include "core/profile/challenge_json.hpp"
#include "progression/challenges/challenge_counter.hpp"
#include "progression/challenges/challenge_setup.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

using enum ChallengeObjective;

// The fields come without their outer braces, so that fragments can be joined with +. The lambda
// takes the place of a player's average: 20 times the factor, cut to a whole number, so a dynamic
// valueX of 0.1 becomes 2.
ChallengeProgress recordOf(const std::string& fields, int timesCompleted = 0) {
    const auto definition = fromJson<ChallengeDefinition>(Json::parse("{" + fields + "}"));
    return buildChallengeRecord(definition, timesCompleted,
                                [](double factor) { return static_cast<int>(20 * factor); });
}

// Plays a script with one letter to each thing that happens. '|' is the end of a run.
struct Played {
    Played(const std::string& fields, std::string_view script) : record(recordOf(fields)) {
        const std::map<char, ChallengeDeed> deeds{{'.', {score}},
                                                  {':', {score, 2}},
                                                  {'*', {currency}},
                                                  {'b', {boost, 1, PowerupId::booster}},
                                                  {'s', {boost, 1, PowerupId::slowMotion}},
                                                  {'B', {score, 1, {}, PowerupId::booster}},
                                                  {'S', {score, 1, {}, PowerupId::slowMotion}},
                                                  {'r', {revive}}};
        ChallengeCounter counter(record, tries);
        counter.arm(/* bestScore */ 2);
        for (const char letter : script) {
            // Stopping here leaves played shorter than the script when a challenge completes
            // early, which is how the first test notices it. A letter is added before it is
            // counted, so the completing one is included.
            if (record.success)
                break;
            played += letter;
            if (letter == '|')
                nearMiss = counter.countRunOver().nearMiss;
            else
                counter.count(deeds.at(letter));
        }
    }

    ChallengeProgress record;
    int tries = 0;
    std::string played;
    std::optional<ChallengeProgress> nearMiss;
};

// Fragments that end in a comma need another after them; threePoints and starless have none and
// close the object.
const std::string perRun = R"("runOverListener": true, )";
const std::string oneRun = perRun + R"("inOneRun": true, )";
const std::string threePoints = R"("objective": "score", "valueX": 3)";
const std::string twoRuns = perRun + R"("runsAmount": "valueZ", "valueZ": 2, )";
const std::string streak = twoRuns + R"("continuousRuns": true, )";
const std::string exactly = R"("exactValue": true, )";
const std::string upToFive = R"("betweenValue": true, "valueY": 5, )";
const std::string noStars = R"("condition": {"objective": "currency", "dontCollect": true}, )";
const std::string starless = R"("objective": "currency", "dontCollect": true)";

TEST(ChallengeCounter, CompletesAtTheLastStepOfEachScriptAndNoSooner) {
    // An exact count is settled at '|', since one more point could spoil it: runs of 2, 4 and 4
    // points fail and the run of 3 completes as it ends. With continuousRuns a short run loses the
    // good ones before it, so "...|..|......|..." needs two more after the 2 points. Without it,
    // "......|..|..." keeps the first.
    const std::vector<std::pair<std::string, std::string>> cases{
        {threePoints, ".*|.|."},
        {threePoints, "::"},
        {oneRun + threePoints, "..|..|..."},
        {oneRun + R"("objective": "highScore")", "..|..."},
        {oneRun + R"("moreThan": true, )" + threePoints, "...|...."},
        {oneRun + R"("moreThan": true, "dynamic": "averageScore", "objective": "score", "valueX": 0.1)", "..|..."},
        {oneRun + exactly + threePoints, "..|....|::|...|"},
        {oneRun + upToFive + threePoints, "..|......|.....|"},
        {oneRun + upToFive + threePoints, "...|"},
        {oneRun + noStars + threePoints, "..*....|*...|..."},
        {perRun + starless, "*|..*|..|"},
        {twoRuns + threePoints, "......|..|..."},
        {twoRuns + exactly + threePoints, "...|....|...|"},
        {twoRuns + starless, ".|*|.|"},
        {streak + threePoints, "...|..|......|..."},
        {streak + exactly + threePoints, "...|....|...|...|"},
        {streak + upToFive + threePoints, "...|......|....|.....|"},
        {streak + noStars + threePoints, "...|.*..|...|..."},
        {streak + starless, ".|*|.|.|"},
        {R"("objective": "boost", "valueX": 2)", "b.|s"},
        {R"("objective": "boost", "valueX": 2, "valuePowerUp": 2)", "bsb|s"},
        {R"("duringPowerup": 1, )" + threePoints, "B...SSB|B"},
        {R"("objective": "run", "valueX": 2)", ".|...|"},
        {R"("objective": "revive", "valueX": 1)", "..*|r"},
    };
    for (const auto& [fields, script] : cases) {
        const Played result(fields, script);
        EXPECT_TRUE(result.record.success) << fields << " after " << script;
        EXPECT_EQ(result.played, script) << fields;
        EXPECT_EQ(result.tries, 0) << fields;
    }
}

TEST(ChallengeCounter, CountsTheTriesThatLeadToASkip) {
    // For a streak, a short run is a try if it breaks one. In "...|.|.|...|.|" the second and
    // fifth runs count and the third does not, and the good fourth run leaves the count alone, so
    // it ends at 2.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {threePoints, "|.||", 3},
        {oneRun + threePoints, "..|.|", 2},
        {oneRun + exactly + threePoints, "....|.|", 2},
        {perRun + noStars + threePoints, "*|.|", 2},
        {twoRuns + threePoints, ".|.|", 2},
        {twoRuns + threePoints, ".|.|...|.|", 1}, // a good run starts the count anew
        {streak + threePoints, ".|.|", 0},        // there was no streak to lose
        {streak + threePoints, "...|.|.|...|.|", 2},
        {streak + upToFive + threePoints, "...|......|", 1},
    };
    for (const auto& [fields, script, tries] : cases)
        EXPECT_EQ(Played(fields, script).tries, tries) << fields << " after " << script;
}

TEST(ChallengeCounter, OnlyARunThatFellShortLeavesASnapshot) {
    const Played fellShort(oneRun + threePoints, "..|");
    ASSERT_TRUE(fellShort.nearMiss);
    EXPECT_EQ(fellShort.nearMiss->currentValue, 2);
    EXPECT_EQ(fellShort.record.currentValue, 0);

    // Four points overshoot an exact 3, and a total carries its 2 points into the next run, so
    // neither leaves a snapshot.
    EXPECT_FALSE(Played(oneRun + exactly + threePoints, "....|").nearMiss);
    EXPECT_FALSE(Played(threePoints, "..|").nearMiss);
}

TEST(ChallengeSetup, ChoosesTargetsAndNamesThem) {
    struct Case {
        std::string fields;
        int timesCompleted;
        std::optional<int> valueX;
        std::optional<int> valueY;
        std::string text;
    };
    const std::string dynamic = R"("dynamic": "averageScore", )"; // sized to 20 times the number
    // With moreThan the target is one above the number in the text: 10 gives 11 but reads 10. With
    // minValueX 14, the factors 0.5 and 0.75 give 10 and 15; raising the first to 14 moves the
    // second by the same 4, to 19. A placeholder without a value stays in the text.
    const std::vector<Case> cases{
        {R"("valueX": 10, "valueY": 5)", 0, 10, 12, "10 12"},
        {R"("valueX": [1, 4], "valueY": [3, 9])", 1, 4, 9, "4 9"},
        {R"("valueX": 10, "valueY": 20, "moreThan": true)", 0, 11, 21, "10 20"},
        {dynamic + R"("valueX": 0.5, "valueY": 0.75, "minValueX": 14)", 0, 14, 19, "14 19"},
        {dynamic + R"("valueX": 0.5, "minValueX": 4, "moreThan": true)", 0, 11, std::nullopt, "10 [valueY]"},
    };
    for (const Case& expected : cases) {
        const ChallengeProgress record = recordOf(expected.fields, expected.timesCompleted);
        EXPECT_EQ(record.valueX, expected.valueX) << expected.fields;
        EXPECT_EQ(record.valueY, expected.valueY) << expected.fields;
        EXPECT_EQ(describeChallenge({.text = "[valueX] [valueY]"}, record).text, expected.text);
    }
}

} // namespace
} // namespace tombrelle::test
