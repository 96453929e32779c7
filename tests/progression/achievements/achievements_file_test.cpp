// The counting rules allow achievements that can never be earned, or never be reported. These tests keep them out.
#include "core/properties/rewards.hpp"
#include "progression/achievements/achievement_definition.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

#include <set>

namespace tombrelle::test {
namespace {

using enum AchievementObjective;

// Reads the definitions from the resource folder at each call, so the tests check the game's real
// data.
std::vector<AchievementDefinition> gameAchievements() {
    return loadAchievementDefinitions(resourceFolder());
}

TEST(AchievementsFile, EveryCountedObjectiveIsUsedAndEveryIdIsItsOwn) {
    std::set<AchievementObjective> objectives;
    std::set<std::string> ids;
    const auto definitions = gameAchievements();
    for (const AchievementDefinition& definition : definitions) {
        objectives.insert(definition.objective);
        // Both services share one set, so an id may not return even as the other service's id for
        // the same achievement.
        for (const std::string& id : {definition.ids.gamecenter, definition.ids.google}) {
            EXPECT_FALSE(id.empty());
            EXPECT_TRUE(ids.insert(id).second) << id << " stands twice";
        }
    }
    objectives.insert(highscore); // no event counts it
    // Fails when an objective is added to the enum and no achievement uses it.
    EXPECT_EQ(objectives.size(), namesOf(AchievementObjective{}).size());
}

TEST(AchievementsFile, CombinesOnlyRulesThatWorkTogether) {
    // typeId is the position counted from 1 and names the entry in a failure. The returned vector
    // lives as long as the loop, because it is the range itself; a reference taken from inside a
    // temporary might not.
    for (int typeId = 1; const AchievementDefinition& definition : gameAchievements()) {
        SCOPED_TRACE(typeId++);
        if (definition.incremental == IncrementalType::valueX) {
            // Steps towards valueX add up across runs, which does not go with rules that judge a
            // single run or an exact total. A target of 1 would leave no progress to show.
            EXPECT_FALSE(definition.inOneRun || definition.condition || definition.exactValue ||
                         definition.betweenValue || definition.objective == amountOfCurrency);
            EXPECT_GT(definition.valueX, 1);
        }
        if (definition.incremental == IncrementalType::valueUsing) {
            // The steps are the entries to be used, so there must be a list of them.
            EXPECT_FALSE(definition.exactValue || definition.inOneRun || definition.using_.empty());
        }
        if (definition.incremental == IncrementalType::valueZ) {
            EXPECT_GT(definition.valueZ, 1);
        }
        // valueY is the upper end of the range and means nothing without the flag, nor the flag
        // without it.
        EXPECT_EQ(definition.betweenValue, definition.valueY.has_value());
        // Those two objectives are met by going through a list and can do without a target number.
        EXPECT_TRUE(definition.valueX || definition.objective == using_ ||
                    definition.objective == unlockSpecificCharacters);
    }
}

TEST(AchievementsFile, NamesOnlyCharactersThatExist) {
    TestToolkit game;
    const auto category = [&](int id) { return game.characters.getCharacterCategoryById(id); };
    for (int typeId = 1; const AchievementDefinition& definition : gameAchievements()) {
        SCOPED_TRACE(typeId++);
        for (const int id : definition.unlockCharacters)
            EXPECT_TRUE(category(id) && id != randomCharacterId) << id;
        // The same ids field means characters or categories depending on kind: a character has to
        // be known to the game, a category must be from 1 to 5. Unlike above, the random character
        // is not ruled out.
        for (const UsingEntry& entry : definition.using_)
            for (const int id : entry.ids)
                EXPECT_TRUE(entry.kind == UsingKind::characters ? category(id).has_value() : id >= 1 && id <= 5) << id;
    }
}

// Reporting one the moment it is counted would settle a run that is still going on.
TEST(AchievementsFile, OnlyWhatHappensBetweenRunsIsReportedAtOnce) {
    // Kept by hand: a new objective that is counted during a run has to be added here, or the
    // check passes without seeing it.
    const std::set countedInRuns{currency,         score, usingPowerup, run, completeNumberOfChallenges,
                                 amountOfCurrency, using_};
    for (const AchievementObjective objective : properties::instantCheckAchievementObjectives)
        EXPECT_FALSE(countedInRuns.contains(objective)) << namesOf(objective)[static_cast<int>(objective)];
}

TEST(AchievementsFile, EveryAchievementHasATitleAndADescriptionInEveryLanguage) {
    // A fresh game is built for each language, since the texts come from its settings. A further
    // language is checked only once its code is listed.
    for (const char* code : {"en", "pl", "fr"}) {
        TestToolkit game(engineSettings(), {.language = code});
        for (int typeId = 1; typeId <= std::ssize(gameAchievements()); ++typeId) {
            const AchievementTranslation texts = game.language.getAchievementTranslation(typeId);
            // The optional is tested before it is read, so a missing text fails the check instead
            // of being dereferenced.
            EXPECT_TRUE(texts.title && !texts.title->empty()) << code << typeId;
            EXPECT_TRUE(texts.text && !texts.text->empty()) << code << typeId;
        }
    }
}

} // namespace
} // namespace tombrelle::test
