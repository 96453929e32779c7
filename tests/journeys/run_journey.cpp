/*
 * Plays single runs through the bot, from the tutorial of a first launch to flawless runs on three
 * devices. beginRun sets the profile and starts the run, the bot taps or plays to a score, and the
 * checks read the field's live state, the player's values and the event log. Event counts add up
 * over a test, so the expected numbers are running totals.
 */
#include "harness/run_journey.hpp"

#include "core/events/board_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/properties/gameplay.hpp"
#include "gameplay/board/main_board.hpp"

namespace tombrelle::test {

using Running = RunJourney;

// Four jumps, a long pause and three more make the best score of 7, so waiting neither ends the
// tutorial run nor adds to it.
TEST_F(Running, TheFirstLaunchIsATutorialThatLeadsToTheMenuAndASecondRun) {
    beginRun({{"tutorialCompleted", false}, {"lastTaskCompleted", 0}});
    EXPECT_TRUE(game().look().withImage("icon-hand.png"));
    bot().jump(4);
    game().wait(30'000);
    ASSERT_TRUE(bot().isInRun()) << "the core takes nobody during the tutorial";

    bot().jump(3);
    EXPECT_TRUE(game().player().getValue(keys::tutorialCompleted));
    bot().miss();
    EXPECT_EQ(game().player().getBestScore(), 7);

    bot().startRun();
    EXPECT_EQ(bot().score(), 0);
    EXPECT_EQ(field().state().heroRing, properties::heroStartRing);
    EXPECT_FALSE(game().look().withImage("icon-hand.png"));
    EXPECT_EQ(bot().jump(10), 10);
    EXPECT_EQ(game().look().named("score")->text, "10");
}

TEST_F(Running, ATouchIsJudgedAtOnceAndOneMoreIsRememberedDuringTheJump) {
    beginRun();
    const Point anywhere{100, 400};
    while (!bot().wantsToTap())
        game().step();
    // The score is read with no frame stepped in between, which is what shows that the touch
    // itself is judged.
    game().touch(TouchPhase::began, anywhere);
    EXPECT_EQ(bot().score(), 1);
    game().touch(TouchPhase::ended, anywhere);

    // Three taps, but only one is kept: the hero ends two rings above the start, not four.
    for (int tap = 0; tap < 3; ++tap)
        game().tap(anywhere);
    EXPECT_EQ(field().state().heroRing, properties::heroStartRing + 1);
    game().wait(3 * properties::heroJumpTime);
    EXPECT_EQ(field().state().heroRing, properties::heroStartRing + 2);
}

TEST_F(Running, AStarAddsToTheBalanceAsItIsAtThatMoment) {
    beginRun({{"currencyCounter", 10}, {"doubleStars", true}});
    game().player().setIncrValue(keys::currencyCounter, 500);
    bot().appetites.stars = Appetite::seek;
    bot().playUntil([&] { return game().count(eventTypeCurrencyCollected) == 1; });

    // 10 at the start, 500 added during the run and 2 for the doubled star make 512. A balance
    // remembered from the run's start would give 12.
    EXPECT_EQ(game().player().getValue(keys::currencyCounter), 512);
    EXPECT_EQ(game().log.events(eventTypeStarsEarned.name).at(0).details["value"], 1);
    EXPECT_TRUE(sentInOrder({"eventTypeCurrencyCollected", "eventTypeStarsCountChanged", "currencyWidgetShow",
                             "eventTypeScoreUp", "eventTypeScoreEarned", "eventTypeSoundCharacterJump"}));
}

TEST_F(Running, TheBotCanLeaveEveryStarLyingAndTheMusicChangesTwice) {
    beginRun();
    bot().appetites.stars = Appetite::avoid;
    EXPECT_EQ(bot().playToScore(95), 95);
    EXPECT_EQ(game().count(eventTypeCurrencyCollected), 0);
    EXPECT_EQ(game().count(eventTypeBoosterUsed), 0) << "all power-ups are locked";
    EXPECT_EQ(game().count(eventTypeChangeMusicStage), 2);
    EXPECT_LE(field().state().rings.generatedRings(), properties::maximumRingsAmount);
}

TEST_F(Running, DottedRingsMarkEarlierScoresAndBurstOnLanding) {
    beginRun({{"bestScore", 12}, {"previousScore", 9}});
    // The totals step up at 9, the previous score, and at 12, the best one; 8 and 11 add nothing.
    for (const auto& [score, bursts] : {std::pair{8, 0}, {9, 1}, {11, 1}, {12, 2}}) {
        bot().playToScore(score);
        EXPECT_EQ(game().count(eventTypeSoundPassDottedRing), bursts) << score;
    }
    EXPECT_EQ(game().log.events(eventTypeSoundPassDottedRing.name).back().details["variant"], 2);
}

TEST_F(Running, RingsKeepTheirHueStepsFromOneRunToTheNext) {
    beginRun();
    bot().jump(10);
    bot().miss();
    game().wait(20'000);
    bot().startRun();
    bot().jump(3);

    const LiveRings& rings = field().state().rings;
    // Starts at 2 because each ring is compared with the one inside it. The difference is brought
    // within one turn, since a step from 355 to 5 is -350 as it stands but must count as 10.
    for (int place = 2; place <= rings.generatedRings(); ++place)
        EXPECT_NEAR(withinOneTurn(rings.getInnerRing(place).currentHue - rings.getInnerRing(place - 1).currentHue), 10,
                    1e-6);
}

TEST_F(Running, NoBoosterMissesAndTheHeroStaysOnScreen) {
    expectFlawlessRun(4, "desktop");
    expectFlawlessRun(5, "android");
    expectFlawlessRun(6, "ipad");
}

} // namespace tombrelle::test
