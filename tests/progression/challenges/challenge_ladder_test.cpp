/*
 * Climbs the game's ladder of challenges through events and stored player values, and checks the
 * progress, flags and texts that follow. launchAt(n) begins at challenge n with index() at n - 1,
 * as index() counts the challenges already left behind; launch() alone restarts from what is
 * stored. The skip tests at the end also follow the price of a skip and the reward it may hand
 * out.
 */
#include "challenges_fixture.hpp"
#include "core/events/collection_events.hpp"

#include <fmt/core.h>

namespace tombrelle::test {
namespace {

using Ladder = ChallengesFixture;

TEST_F(Ladder, ClimbsBothListsAndStaysFinished) {
    launch();
    // The checks come before the skip, so they see what a player has on arriving at this number.
    // The booster, for example, is at level 1 from challenge 7 on, once 6 is done.
    for (int number = 1; number <= properties::allChallengesCount; ++number) {
        ASSERT_EQ(index(), number - 1);
        ASSERT_TRUE(record().objective && !record().success);
        ASSERT_EQ(player.getValue(keys::currentDynamicChallenge).has_value(), record().dynamic.has_value());
        ASSERT_EQ(services.cpsInitialized, index() >= properties::challengeNumberRequiredForCrossPromo);
        ASSERT_EQ(player.getValue(keys::tutorialCompleted), number > 1);
        ASSERT_EQ(player.powerupLevel(PowerupId::booster), number > 6 ? 1 : 0);
        events.dispatch(eventTypeChallengeSkipped);
    }
    // After the last skip, neither a restart, a rich run nor another skip may move index() past
    // the end, and the bar stays at 60 instead of showing 61.
    launch();
    earn(500, 50);
    endRun();
    events.dispatch(eventTypeChallengeSkipped);
    EXPECT_EQ(index(), properties::allChallengesCount);
    EXPECT_TRUE(record().allChallengesCompleted);

    showBar();
    EXPECT_TRUE(showsText("CHALLENGE 60/60"));
    EXPECT_TRUE(showsText(language.text(texts::allChallengesCompletedLabel)));
}

TEST_F(Ladder, ARestartKeepsATotalButNotTheCountOfOneRun) {
    launchAt(3);
    earn(0, 2);
    launch();
    EXPECT_EQ(record().currentValue, 2);
    EXPECT_FALSE(flags.exploited);

    launchAt(5);
    endRun();
    earn(11);
    launch();
    EXPECT_EQ(record().currentValue, 0);
    EXPECT_EQ(player.getValue(keys::currentChallengeRuns), 0);
    EXPECT_TRUE(flags.exploited);

    earn(12);
    launch();
    EXPECT_EQ(index(), 5);
    EXPECT_EQ(record().objective, ChallengeObjective::run);
}

TEST_F(Ladder, ADynamicTargetIsBeatenAtTheTotalThatTheBarShows) {
    player.setBestScore(20);
    launchAt(19);
    showBar();
    EXPECT_TRUE(showsText("Outdo yourself: score more than 23"));
    EXPECT_TRUE(showsText("0/24"));
    // The stored value is the total to reach, one more than the number in the text. A restart has
    // to take 24 as it stands; adding the one again would make the text say 24 and the target 25.
    EXPECT_EQ(player.getValue(keys::currentDynamicChallenge).value().value, 24);
    EXPECT_FALSE(player.getValue(keys::currentDynamicChallenge).value()._valueY);

    launch();
    showBar();
    EXPECT_TRUE(showsText("Outdo yourself: score more than 23")) << "after a restart as before";

    earn(23);
    EXPECT_FALSE(record().success);
    earn(1);
    EXPECT_TRUE(record().success);
}

TEST_F(Ladder, TheLandingThatStartsAPowerupIsNotDuringIt) {
    launchAt(22);
    run.activePowerup = PowerupId::booster;
    run.powerupJustActivated = true;
    earn(1);
    run.powerupJustActivated = false;
    earn(1);
    EXPECT_EQ(record().currentValue, 1);
}

TEST_F(Ladder, SkipsTheDrawWhenNobodyIsLeftToDraw) {
    // With no character left, the purchase at challenge 4 cannot be completed and is passed over,
    // so finishing 3 takes index() from 2 to 4. challengesSkipped stays 0, as the player did not
    // ask for this skip.
    for (const CharacterDefinition* character : player.charactersLeftToDraw())
        player.editValue(keys::charactersTable).insert(character->id);
    launchAt(3);
    earn(1, 3);
    EXPECT_EQ(index(), 4);
    EXPECT_TRUE(flags.showChallengeReward);
    EXPECT_EQ(player.getValue(keys::challengesSkipped), 0);

    endRun();
    wait(700);
    for (const char* text : {"YOU BEAT CHALLENGE 3", "Land on 3 stars", "NEW CHALLENGE 4", "Score 12 in one run"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_FALSE(flags.justAutoskippedChallenge);
}

TEST_F(Ladder, SkipsTheUpgradeAndKeepsTheBoosterWhenEveryLevelIsOwned) {
    // Finishing challenge 6 brings the booster to level 1 in a normal climb, and a player who
    // already has level 5 must not drop to that. Challenge 7, the upgrade, has nothing left to
    // sell and is passed over.
    player.setValue(keys::powerupsUnlockedData, {{5, 5, 5, 5, 5}});
    launchAt(6);
    for (int runs = 0; runs < 3; ++runs)
        events.dispatch(eventTypeRunOver);
    EXPECT_EQ(index(), 7);
    EXPECT_EQ(player.powerupLevel(PowerupId::booster), 5);
    EXPECT_EQ(player.getValue(keys::currentChallengeRuns), 0);
}

TEST_F(Ladder, PurchasesCompleteWithAStripAndNoCard) {
    launchAt(4);
    events.dispatch(eventTypeCharacterBought, {.fromCharactersScreen = true});
    EXPECT_TRUE(find("challengeStrip"));
    EXPECT_EQ(record().objective, ChallengeObjective::score);
    wait(2000);
    EXPECT_FALSE(find("challengeBar")) << "it would cover the characters screen";

    launchAt(7);
    events.dispatch(eventTypeUnlockPowerUp);
    EXPECT_TRUE(flags.regenerateChallengesBar && flags.showChallengeReward);
    earn(1);
    endRun();
    EXPECT_FALSE(run.inGame);
}

TEST_F(Ladder, TopsUpOnceToWhatThePurchaseWillCost) {
    constexpr int reward = properties::currencyChallengeRewardAmount;
    const auto starsAfterMoveIn = [this](int challenge, int before) {
        launchAt(challenge);
        player.setValue(keys::currencyCounter, before);
        events.dispatch(addMissingStars);
        return stars();
    };
    EXPECT_EQ(starsAfterMoveIn(3, 1), 1);
    // The balance rises to one reward below the cost, because the reward due just before the
    // purchase is stars and closes the gap. The second visit adds nothing. With the key for
    // challenge 7 removed a top-up is possible again, yet 500 stars are left alone.
    EXPECT_EQ(starsAfterMoveIn(4, 1), properties::currencyCharacterUnlockAmount - reward);
    EXPECT_EQ(starsAfterMoveIn(4, 1), 1);
    EXPECT_EQ(starsAfterMoveIn(7, 1), properties::levelOnePowerupCost - reward);
    player.removeValue(keys::challenge7MissingStarsAdded);
    EXPECT_EQ(starsAfterMoveIn(7, 500), 500);
}

class Skip : public ChallengesFixture {
public:
    // Like the menu, it takes the flags of a due reward at the first call.
    Skip() {
        scope.listen(eventTypeChooseButtonToHide, [this] {
            if (flags.showChallengeReward || player.getValue(keys::lastRunChallengeCompleted) ||
                player.getValue(keys::lastRunChallengeSkipped))
                ++rewards;
            flags.showChallengeReward = false;
            player.removeValue(keys::lastRunChallengeCompleted);
            player.removeValue(keys::lastRunChallengeSkipped);
        });
    }

    void pressSkipAt(int challenge) {
        launchAt(challenge);
        // Set after launchAt(), as moving to a new challenge starts the count of runs anew, and
        // one above the limit so that the bar offers its skip button.
        player.setValue(keys::currentChallengeRuns, properties::challengeRunAmountRequiredForSkip.any + 1);
        showBar();
        press("skipButton");
    }

    int rewards = 0;
};

TEST_F(Skip, MovesOnAtARisingPriceAndGivesADueRewardOnce) {
    int price = properties::defaultSkipChallengePrice;
    // The rows are steps of one game, so their order matters: the price grows with each skip, and
    // the third costs the default plus twice the addition. The player gets exactly the price, so 0
    // stars left proves the amount.
    for (const auto& [challenge, dueRewards] : {std::pair{4, 1}, {5, 1}, {6, 0}, {7, 1}, {8, 0}}) {
        SCOPED_TRACE(challenge);
        player.setValue(keys::currencyCounter, price);
        rewards = 0;
        pressSkipAt(challenge);
        answer(1);
        EXPECT_EQ(stars(), 0);
        EXPECT_EQ(index(), challenge);
        EXPECT_FALSE(record().success);
        EXPECT_FALSE(flags.challengeCompletedPopupShown);

        events.dispatch(eventTypeChooseButtonToHide); // finds nothing more
        EXPECT_EQ(rewards, dueRewards);
        wait(2000);
        EXPECT_TRUE(showsText("NEW CHALLENGE " + std::to_string(challenge + 1)));
        showBar();
        EXPECT_TRUE(showsText(fmt::format("CHALLENGE {}/60", challenge + 1))) << "news only once";
        price += properties::additionalSkipChallengePrice;
    }
}

TEST_F(Skip, ChargesNothingWhenDeclinedOrTooDear) {
    scope.listen(eventTypeMenuMoveOut, [](const MenuMoveOut& request) { request.callback(); });
    player.setValue(keys::currencyCounter, 1000);
    pressSkipAt(8);
    answer(2);
    EXPECT_EQ(stars(), 1000);

    // One star too few: agreeing to the skip leads to a second question, and agreeing again sends
    // showIAPScreen once, with stars and challenge untouched.
    player.setValue(keys::currencyCounter, properties::defaultSkipChallengePrice - 1);
    wait(700);
    press("skipButton");
    answer(1);
    wait(50);
    answer(1);
    EXPECT_EQ(sent["showIAPScreen"], 1);
    EXPECT_EQ(stars(), properties::defaultSkipChallengePrice - 1);
    EXPECT_EQ(index(), 7);
}

} // namespace
} // namespace tombrelle::test
