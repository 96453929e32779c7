/*
 * Plays runs to their death, by a missed jump or by waiting until the core takes the hero's ring,
 * and checks what follows: the events and their order, the profile in memory and on disk, the
 * revive and the next run. A bot does most of the jumping, while the tests step in with taps,
 * presses and events where the moment matters. Waiting for an event drives the game forward, so
 * the lines of a test are also its timeline.
 */
#include "core/events/analytics_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/properties/revive.hpp"
#include "core/properties/ring_marks.hpp"
#include "gameplay/board/main_board.hpp"
#include "harness/run_journey.hpp"

namespace tombrelle::test {
namespace {

class Dying : public RunJourney {
protected:
    // Starts from a profile with nine runs behind it, so that one more counted run shows as
    // timesPlayed 10. The bot keeps away from stars, which holds the balance at 100; a test that
    // wants them picked up sets the appetite again afterwards.
    void beginLaterRun(int bestScore) {
        beginRun({{"bestScore", bestScore}, {"currencyCounter", 100}, {"timesPlayed", 9}});
        bot().appetites.stars = Appetite::avoid;
    }

    // Jumps once and then idles until the core reaches the hero's ring. It returns at the sound of
    // it, when timeToJumpFromBeingRemovedRing is still left to get away.
    void waitUntilTheCoreTakesTheHerosRing() {
        beginRun();
        bot().jump(1);
        ASSERT_TRUE(game().waitForEvent(eventTypeSoundGameOver));
    }
};

TEST_F(Dying, AGapEndsTheRunStepByStepAndOnlyOnce) {
    beginLaterRun(3);
    bot().jump(7);
    game().log.clear();
    bot().miss();
    // A second death, as if by the ring's removal, arrives on top of the miss. It must not count
    // again: the profile below holds 9 + 1 = 10 runs.
    game().engine().events.dispatch(eventTypeGameOver, {.ringRemoved = true});
    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));

    EXPECT_TRUE(sentInOrder(
        {"eventTypeSoundGameOver", "eventTypeGameOver", "eventTypeDisableBoardTouch", "saveHighScoreLeaderBoardEvent",
         "eventTypeSoundGameOverShatter", "finishAllPowerups", "eventTypeSetPlatformsAlpha", "stopGameplayAudio",
         "checkDynamicChallenge", "eventTypeRunOver", "eventTypeSetHueFromInnerRing", "showChallengeCompletedPopup",
         "eventTypeGAHighscoreAfterRun", "eventTypeGAGameOver", "eventTypeSoundStatsMoveOut", "eventTypeMenuMoveIn"}));
    EXPECT_EQ(game().log.events(eventTypeGAGameOver.name).at(0).details["score"], "010");
    const nlohmann::json profile = game().profile();
    for (const auto& [key, value] : {std::pair{"bestScore", 7},
                                     {"previousScore", 7},
                                     {"timesPlayed", 10},
                                     {"rateUsGameCount", 1},
                                     {"gameOverSinceLastAd", 1}})
        EXPECT_EQ(profile[key], value) << key;
}

TEST_F(Dying, TheNextRunsFirstJumpComesWithinThreeSecondsOnABoardAtRest) {
    beginLaterRun(100);
    bot().jump(2);
    bot().miss();
    bot().startRun();
    bot().jump(12);
    bot().miss();
    const double death = game().now();

    // startRun plays through the rest of the death and into the new run; 2500 ms for that and 500
    // to aim make up the three seconds.
    bot().startRun();
    EXPECT_LT(game().now() - death, 2500) << "half a second is left to aim";
    EXPECT_FALSE(runFlags().duringGameOverFF || runFlags().duringCloserGameOverFF);
    EXPECT_NEAR(field().localToContent().x, game().engine().screen.center.x, 1e-6);
    EXPECT_NEAR(scaleOf(field().contentTransform()), BoardView::platformsScale, 1e-6);
}

TEST_F(Dying, TheCoreTakesAHeroWhoJumpsTooLate) {
    waitUntilTheCoreTakesTheHerosRing();
    // One frame beyond the allowance, so this tap comes too late and the score stays at the single
    // jump made before.
    game().wait(properties::timeToJumpFromBeingRemovedRing + frameTime);
    game().tap();
    ASSERT_TRUE(game().waitForEvent(eventTypeGameOver, 200));
    EXPECT_EQ(game().log.events(eventTypeGameOver.name).at(0).details["ringRemoved"], true);
    EXPECT_TRUE(bot().board().state().hero->isDead());
    EXPECT_EQ(game().player().getPreviousScore(), 1);
}

TEST_F(Dying, AJumpInTheLastMomentStillEscapesTheCore) {
    waitUntilTheCoreTakesTheHerosRing();
    // Taps as soon as isOverGap is false, and within the allowance; the jump before and this one
    // make the score 2.
    ASSERT_TRUE(game().waitUntil([&] { return !isOverGap(field()); }, properties::timeToJumpFromBeingRemovedRing));
    game().tap();
    game().wait(700);
    EXPECT_TRUE(bot().isInRun());
    EXPECT_EQ(bot().score(), 2);
}

TEST_F(Dying, AReviveForStarsGoesOnWithTheScoreOncePerRun) {
    beginLaterRun(20);
    bot().jump(17);
    bot().miss();
    game().wait(2000);
    game().player().setIncrValue(keys::currencyCounter, 500);
    game().press("reviveButton");
    EXPECT_EQ(bot().jump(1), 1);

    EXPECT_TRUE(sentInOrder({"eventTypeGameOver", "eventTypePauseGameplayMusic", "eventTypeReviveUsed",
                             "eventTypeResumeGameplayMusic", "eventTypeGAReviveUsed", "eventTypeStartGame"}));
    EXPECT_EQ(game().player().getValue(keys::currencyCounter), 600 - properties::starsReviveCost);
    EXPECT_EQ(bot().score(), 18);
    EXPECT_EQ(field().state().heroRing, properties::heroStartRing + 18);
    EXPECT_EQ(game().count(eventTypeRunOver), 0);

    // This miss ends the run without a second offer, so the count is 1 as soon as it returns.
    bot().miss();
    EXPECT_EQ(game().count(eventTypeRunOver), 1);
    EXPECT_EQ(game().player().getTimesPlayed(), 10) << "a revived run counts once";
}

// The next launch would find the run from the frame after its fall, while the revive is offered and again at its
// end, counted once, and not only when the menu comes back seconds later.
TEST_F(Dying, WhatARunEarnedIsOnDiskFromItsFallAndCountsOnceThroughARevive) {
    beginLaterRun(20);
    bot().appetites.stars = Appetite::seek;
    // Leaves a single frame between the fall and the save. The top-ten lists must hold exactly one
    // entry at both calls, so the revived run has to replace what its first fall wrote, not add to
    // it.
    const auto expectOnDisk = [this](int score) {
        game().step();
        const nlohmann::json saved = profileOnDisk();
        const Player& player = game().player();
        EXPECT_EQ(saved["timesPlayed"], 10);
        EXPECT_EQ(saved["previousScore"], score);
        EXPECT_EQ(saved["top10Scores"], nlohmann::json::array({score}));
        EXPECT_EQ(saved["currencyCounter"], player.getValue(keys::currencyCounter));
        EXPECT_EQ(saved["starsPickedUp"], player.getValue(keys::starsPickedUp));
        EXPECT_EQ(saved["top10Stars"], nlohmann::json::array({player.getValue(keys::starsPickedUp)}));
    };

    ASSERT_EQ(bot().jump(17), 17);
    bot().miss();
    ASSERT_GT(game().player().getValue(keys::starsPickedUp), 0);
    {
        SCOPED_TRACE("while the revive is offered");
        expectOnDisk(17);
    }

    game().wait(2000);
    // Kept in memory only, so the file can match the balance below only if paying for the revive
    // writes it.
    game().player().setIncrValue(keys::currencyCounter, 500, doNotWriteToFile);
    game().press("reviveButton");
    ASSERT_TRUE(game().waitForEvent(eventTypeStartGame));
    game().step();
    EXPECT_EQ(profileOnDisk()["currencyCounter"], game().player().getValue(keys::currencyCounter))
        << "the revive's price is paid on disk too";
    bot().jump(3);
    bot().miss();
    EXPECT_EQ(game().count(eventTypeRunOver), 1);
    {
        SCOPED_TRACE("at the end of the revived run");
        expectOnDisk(bot().score());
    }
}

TEST_F(Dying, AnIgnoredReviveEndsTheRun) {
    beginLaterRun(20);
    bot().jump(17);
    bot().miss();
    EXPECT_EQ(game().count(eventTypeRunOver), 0);
    // Nothing is pressed, so the offer runs out by itself, and only then does the run count as
    // over.
    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
    EXPECT_EQ(game().count(eventTypeRunOver), 1);
    EXPECT_EQ(game().count(eventTypeReviveUsed), 0);
}

} // namespace
} // namespace tombrelle::test
