// The counting rules allow combinations that can never be completed. These tests keep them out of the game's ladder.
#include "core/properties/ladder.hpp"
#include "core/properties/revive.hpp"
#include "progression/challenges/challenge_setup.hpp"
#include "progression/challenges/milestones.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

using enum ChallengeObjective;

struct Rung {
    int number = 0;
    LadderPosition position;
    ChallengeDefinition definition;
    ChallengeProgress record;
};

// Walks the real ladder like a player who completes each challenge in turn, and builds the record
// met at each step. Lists that run out early give fewer rungs, which the first test turns into a
// failure.
std::vector<Rung> wholeLadder() {
    const ChallengesData data = ChallengesData::load(resourceFolder());
    std::vector<Rung> rungs;
    ChallengeCompletions completions;
    auto position = data.nextPlayable({}, completions);
    for (int number = 1; position && number <= properties::allChallengesCount; ++number) {
        // The record is built with the number of completions before this one, 0 at first and then
        // 1, because a list of numbers gives another entry when its task comes round again. The
        // count has to go up before nextPlayable() is given the completions to choose the next
        // position.
        int& times = completions.of(position->list)[position->taskNumber];
        const ChallengeDefinition& definition = data.at(*position);
        rungs.push_back(
            {number, *position, definition, buildChallengeRecord(definition, times++, [](double) { return 200; })});
        position = data.nextPlayable({position->list, position->taskNumber + 1}, completions);
    }
    return rungs;
}

TEST(ChallengesFile, IntroducesEachThingWhenThePlayerCanHaveIt) {
    const std::vector<Rung> ladder = wholeLadder();
    ASSERT_EQ(std::ssize(ladder), properties::allChallengesCount);
    EXPECT_EQ(ladder.front().record.objective, score);
    EXPECT_LE(ladder.front().record.valueX, 5) << "the tutorial's rings carry nothing else";
    EXPECT_EQ(properties::challengeNumberWhichUnlocksPowerups, unlockPowerUpChallenge - 1);

    std::set<std::optional<ChallengeObjective>> objectives;
    std::set<std::string_view> rules;
    for (const auto& [number, position, definition, record] : ladder) {
        SCOPED_TRACE(number);
        objectives.insert(record.objective);
        // Pairs the name of each rule with whether this rung uses it. The names gather in one set
        // over the whole climb, so a rule that drops out of the data brings the final count below
        // 15. A new rule needs a row here and a higher count there.
        for (const auto& [rule, isUsed] :
             {std::pair<std::string_view, bool>{"exactValue", record.exactValue},
              {"betweenValue", record.betweenValue},
              {"moreThan", record.moreThan},
              {"dontCollect", record.dontCollect},
              {"condition", record.condition.has_value()},
              {"runsAmount", record.runsAmount.has_value()},
              {"continuousRuns", record.continuousRuns},
              {"inOneRun", record.inOneRun},
              {"dynamic", record.dynamic.has_value()},
              {"roundValueToNearest", record.roundValueToNearest > 1},
              {"valuePowerUp", record.valuePowerUp.has_value()},
              {"duringPowerup", record.duringPowerup.has_value()},
              {"revive1", record.revive1},
              {"revive2", record.revive2},
              {"a list of numbers",
               definition.valueX && std::holds_alternative<std::vector<double>>(*definition.valueX)}})
            if (isUsed)
                rules.insert(rule);
        EXPECT_EQ(record.objective == buyCharacter, number == buyCharacterChallenge);
        EXPECT_EQ(record.objective == unlockPowerUp, number == unlockPowerUpChallenge);

        const bool needsPowerups = record.objective == boost || record.objective == usePowerUp || record.duringPowerup;
        EXPECT_TRUE(!needsPowerups || number > unlockPowerUpChallenge);
        // A rung that names no power-up passes through value_or, as does one that names the
        // booster; another kind fails.
        EXPECT_EQ(record.valuePowerUp.value_or(PowerupId::booster), PowerupId::booster) << "others may be locked";
        EXPECT_EQ(record.duringPowerup.value_or(PowerupId::booster), PowerupId::booster) << "others may be locked";

        const bool alwaysOffered = record.revive1 && record.valueX == 1;
        EXPECT_TRUE(record.objective != revive ||
                    (alwaysOffered && number > properties::requiredChallengeNumberForRevive));
    }
    EXPECT_EQ(objectives.size(), 9U);
    EXPECT_EQ(rules.size(), 15U) << "every rule is met on the way up";
}

TEST(ChallengesFile, CombinesOnlyRulesThatWorkTogether) {
    for (const auto& [number, position, definition, record] : wholeLadder()) {
        SCOPED_TRACE(number);
        const bool aboutOneRun = record.inOneRun || record.exactValue || record.betweenValue || record.dontCollect ||
                                 record.condition || record.runsAmount || record.objective == highScore;
        // Checked both ways: a rule about one run needs the listener, and a listener without such
        // a rule fails too. An exact count, for example, is settled when the run ends, as the
        // counter tests show.
        EXPECT_EQ(record.runOverListener, aboutOneRun);
        EXPECT_FALSE(record.objective == run && record.runOverListener);
        EXPECT_EQ(definition.runsAmount.value_or(ChallengeField::valueZ), ChallengeField::valueZ);
        // An empty optional is never greater than 1, so both sides are false without runsAmount. A
        // runsAmount of 1 fails, since the definition has it but the record does not exceed 1.
        EXPECT_EQ(definition.runsAmount.has_value(), record.runsAmount > 1);
        EXPECT_FALSE(record.runsAmount && record.inOneRun);
        EXPECT_FALSE(record.continuousRuns && !record.runsAmount);
        EXPECT_EQ(record.betweenValue, record.valueY.has_value());

        EXPECT_FALSE(record.duringPowerup && (record.objective == boost || record.objective == usePowerUp));
        EXPECT_FALSE(record.dontCollect && (record.objective == score || record.objective == highScore));
        EXPECT_FALSE(record.condition && record.objective == currency);

        const bool needsNoTarget = isShoppingChallenge(number) || record.objective == highScore || record.dontCollect;
        // An empty valueX is not greater than 0, so a challenge that needs a target fails without
        // one just as it does with 0.
        EXPECT_TRUE(needsNoTarget || record.valueX > 0);

        // The mean of a player's best runs is hard to match again, and a whole number is added to it.
        const bool fromBestRuns = record.dynamic.value_or("").starts_with("averageTop");
        // Three completions are tried, as a list may give a different number each time. Having
        // fromBestRuns in the condition keeps value() from being called for other challenges,
        // where an empty valueX would make it throw.
        for (int times = 0; fromBestRuns && times < 3; ++times)
            EXPECT_LT(numberAfter(definition.valueX.value(), times).value_or(0), 1);
        EXPECT_EQ(record.dynamic.has_value(), record.minValueX.has_value());
    }
}

TEST(ChallengesFile, GivesEveryChallengeCharacterAndStarsBeforeEachPurchase) {
    TestToolkit game;
    std::vector<ChallengeReward> rewards;
    for (int index = 1; index <= properties::allChallengesCount; ++index) {
        game.player.setValue(keys::lastCompletedChallengeIndex, index);
        rewards.push_back(game.player.getNextChallengeReward());
    }
    // One character reward for each character that can be won: with more, some would have nothing
    // to give; with fewer, a character would be left out.
    EXPECT_EQ(std::ranges::count(rewards, ChallengeReward::character),
              std::ssize(game.player.prepareCharacterChallenges()));
    // The list begins with the reward for completing challenge 1, so for a purchase at challenge 4
    // this is rewards[2], the one for challenge 3. It has to be stars, because the top-up in the
    // ladder tests leaves the player one reward short of the cost.
    EXPECT_EQ(rewards[buyCharacterChallenge - 2], ChallengeReward::stars);
    EXPECT_EQ(rewards[unlockPowerUpChallenge - 2], ChallengeReward::stars);
    EXPECT_EQ(properties::challengeRewardNames.front(), ChallengeReward::stars);
}

TEST(ChallengesFile, EveryDescriptionNamesItsNumbersOnOneLineInEveryLanguage) {
    for (const char* code : {"en", "pl", "fr"}) {
        TestToolkit game(engineSettings(), {.language = code});
        for (const auto& [number, position, definition, record] : wholeLadder()) {
            SCOPED_TRACE(code + std::to_string(number));
            // The key is made from the position alone, so a task that comes round again keeps its
            // text. A valueX list of [1, 4] would therefore fail below: the text may not name
            // [valueX] for a target of 1 but must name it for 4.
            const LanguageText* const entry = game.language.find(descriptionKey(position));
            ASSERT_TRUE(entry);
            const auto names = [&](const char* placeholder) {
                return entry->text.find(placeholder) != std::string::npos;
            };
            EXPECT_EQ(names("[valueX]"), record.valueX > 1);
            EXPECT_EQ(names("[valueY]"), record.valueY.has_value());
            EXPECT_EQ(names("[valueZ]"), record.valueZ.has_value());
            // Measured with the numbers filled in, since a placeholder and its number differ in
            // width. Dynamic targets are sized from the 200 that wholeLadder() supplies.
            EXPECT_LT(game.toolkit.addText(game.engine.stage, describeChallenge(*entry, record)).width(), 608);
        }
    }
}

} // namespace
} // namespace tombrelle::test
