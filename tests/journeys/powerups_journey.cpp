/*
 * Takes each powerup in a real run and follows it to its end, whether its time runs out or the
 * game is over. The bot plays on meanwhile, and the tests compare the run's flags, the pieces on
 * the rings, the score and the event log before and after. What a powerup should give or last is
 * read from the player's own table, so the checks follow the game's tuning.
 */
#include "core/events/board_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/properties/gameplay.hpp"
#include "gameplay/board/main_board.hpp"
#include "harness/run_journey.hpp"

namespace tombrelle::test {
namespace {

class PowerupInRun : public RunJourney {
protected:
    // The last value in the powerup's list: points for the booster, milliseconds for the timed
    // ones.
    double topValue(PowerupId id) { return game().player().powerups[id].values.back(); }

    // Answers how long that took.
    double playToItsEnd() {
        const double start = game().now();
        bot().playUntil([&] { return !runFlags().activePowerup; });
        return game().now() - start;
    }

    int countPieces(const std::function<bool(const RingPiece*)>& matches) {
        int count = 0;
        for (const Ring* ring : field().state().rings)
            count += static_cast<int>(std::ranges::count_if(ring->pieces(), matches));
        return count;
    }

    // In degrees per second.
    double speedOf(const Ring& ring) {
        // The ring is read again after a tenth of a second, hence the factor of ten: 9 degrees
        // turned make 90 a second.
        const double before = ring.rotation;
        game().wait(100);
        return std::abs(ring.rotation - before) * 10;
    }
};

TEST_F(PowerupInRun, TheBoosterJumpsByItselfAndIgnoresTaps) {
    take(PowerupId::booster);
    EXPECT_TRUE(sentInOrder({"eventTypeBoosterUsed", "eventTypeSoundBoosterPickup", "eventTypeUsePowerUp"}));
    EXPECT_TRUE(game().player().getValue(keys::powerupsEnabled));
    const int before = bot().score();
    while (runFlags().boosterPowerupRunning && bot().isInRun()) {
        // No powerup may lie on the rings while the booster runs.
        EXPECT_EQ(countPieces([](auto* piece) { return piece->pickup() && piece->pickup()->isPowerup(); }), 0);
        game().tap();
    }
    game().wait(500);

    // The taps in the loop above must have added nothing to the booster's own points.
    EXPECT_EQ(bot().score() - before, topValue(PowerupId::booster));
    EXPECT_EQ(game().log.events(eventTypeSoundBoosterJump.name).back().details["variant"], bot().score() - before);
    EXPECT_TRUE(sentInOrder({"reenableBoosters", "eventTypeSoundBoosterFadeOut"}));
    EXPECT_FALSE(runFlags().activePowerup);
    // Taps count again once the booster is over.
    EXPECT_EQ(bot().jump(3), 3);
}

TEST_F(PowerupInRun, AGameOverEndsTheBoosterAndItsPendingJump) {
    for (const int jumpsMade : {0, 2}) {
        take(PowerupId::booster);
        bot().jump(jumpsMade);
        // Ends halfway through the pause between a landing and the booster's next jump, so the
        // game over finds that jump still pending.
        game().wait(properties::heroJumpTime + properties::boosterPowerupHeroJumpDelay / 2);
        const int landings = game().count(eventTypeScoreUp);
        game().engine().events.dispatch(eventTypeGameOver);
        game().wait(1000);

        EXPECT_EQ(game().count(eventTypeScoreUp), landings);
        EXPECT_FALSE(runFlags().boosterPowerupRunning || runFlags().boosterActivated || runFlags().activePowerup);
        // A jump or flag left over from the booster would upset these eight jumps.
        bot().startRun();
        EXPECT_EQ(bot().jump(8), 8);
    }
}

TEST_F(PowerupInRun, SlowMotionSlowsTheRingsAndPausesTheMusicForItsTime) {
    take(PowerupId::slowMotion);
    const double taken = game().now();
    // The speed the ring should have at this score, divided by the one measured: 90 degrees a
    // second expected and 45 seen give 2.
    const auto slowness = [&] {
        const Ring& ring = *field().hero().ring();
        return ringSweep * 1000 / getRotationTime(bot().score(), ring.spin.character.speedOffset) / speedOf(ring);
    };
    // The slowdown fades in, so the speed is measured only after the fade, with 50 ms to spare.
    game().wait(properties::platformsSlowmotionFadeTime + 50);
    EXPECT_NEAR(slowness(), properties::slowmotionRotationReduction, 0.01);

    playToItsEnd();
    EXPECT_NEAR(game().now() - taken, topValue(PowerupId::slowMotion), 2 * frameTime);
    EXPECT_TRUE(sentInOrder({"eventTypePauseGameplayMusic", "eventTypeSountSlowmotionMoveout",
                             "eventTypeResumeGameplayMusic", "eventTypeSlowmotionFinished"}));
    game().wait(properties::platformsSlowmotionFadeTime + 50);
    EXPECT_NEAR(slowness(), 1, 0.01);
}

TEST_F(PowerupInRun, TheStarFestPutsAStarOnEveryOtherPieceAndTakesThemAllBack) {
    take(PowerupId::starFest);
    EXPECT_EQ(countPieces([](auto* piece) { return !piece->pickup(); }), 1);
    // Cleared so that the landings and the star fest's jumps are counted over the same stretch.
    game().log.clear();
    EXPECT_NEAR(playToItsEnd(), topValue(PowerupId::starFest), 2 * frameTime);
    EXPECT_EQ(game().count(eventTypeSoundStarfestJump), game().count(eventTypeScoreUp));
    EXPECT_EQ(countPieces([](auto* piece) { return piece->pickup(); }), 0);
}

TEST_F(PowerupInRun, TheMultiplierDoublesPointsButNotThePace) {
    take(PowerupId::scoreMultiplier);
    // The landing that takes the multiplier is already doubled, so it is left out here.
    const int landingsBefore = field().state().currentScore - 1;
    EXPECT_NEAR(playToItsEnd(), topValue(PowerupId::scoreMultiplier), 2 * frameTime);
    // Landings before count once and later ones twice. With 3 before and 9 in all, the score is 3
    // + 2 * 6 = 15, which is 2 * 9 - 3.
    EXPECT_EQ(bot().score(), 2 * field().state().currentScore - landingsBefore);
    EXPECT_GT(countPieces([](auto* piece) { return piece->noRecolor; }), 0);

    bot().miss();
    // The game over clears the mark from the pieces that still carried it.
    EXPECT_EQ(countPieces([](auto* piece) { return piece->noRecolor; }), 0);
}

TEST_F(PowerupInRun, AGameOverEndsATimedOneAtOnceAndLeavesTheMusicOff) {
    for (const PowerupId id : {PowerupId::slowMotion, PowerupId::starFest, PowerupId::scoreMultiplier}) {
        take(id);
        bot().miss();
        const RunFlags& flags = runFlags();
        EXPECT_FALSE(flags.activePowerup || flags.slowMotion || flags.starsEeverywhereee || flags.scoreMultiplicate);
        // Leaves time for a timer that outlived the game over to go off and bring the music back.
        game().wait(12'000);
        EXPECT_EQ(game().count(eventTypeResumeGameplayMusic), 0);
        // Slow motion sends no stop of the extra loop; the other two send one each.
        EXPECT_EQ(game().count(eventTypePowerupsExtraLoopStop), id == PowerupId::slowMotion ? 0 : 1);
    }
}

} // namespace
} // namespace tombrelle::test
