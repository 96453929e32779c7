/*
 * Drives the hero with the events that a run would send and reads back its position, jump offset,
 * scale and emitters. A report with a new ring moves the hero itself at once and leaves the rest
 * of the way in the jump offset, which runs down to 0 as frames pass. A report outside a platform
 * leads to its death instead.
 */
#include "core/events/board_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "engine/effects/emitter.hpp"
#include "gameplay/actors_fixture.hpp"
#include "gameplay/hero/hero.hpp"

namespace tombrelle::test {
namespace {

using properties::heroJumpTime;

class HeroTest : public ActorsFixture {
protected:
    HeroTest() { hero.startGame(); }

    // As the ring field does, in every frame.
    void reportFor(double time, const RepositionHero& report) {
        // Sends the report before the step, so that each frame starts from a fresh one. A bare
        // dispatch, as the tests also use, lets no time pass.
        for (const double end = engine.now() + time; !hasCome(end, engine.now()); engine.step())
            events.dispatch(eventTypeRepositionHero, report);
    }

    RunFlags runFlags;
    CharacterDefinition definition{.images = defaultCharacter.images,
                                   .jumpParticles = {{.emitterPath = "deathparticles.json"}}};
    // Both groups must be declared before hero, whose constructor takes them.
    Group& view = engine.stage.add<Group>();
    Group& particlesGroup = engine.stage.add<Group>();
    Hero& hero = view.add<Hero>(toolkit, runFlags, definition, HeroStage{{320, 480}, 0.5, particlesGroup, view});
};

TEST_F(HeroTest, TakesItsNewRingAtOnceWhileTheCharacterSlidesAfterIt) {
    reportFor(frameTime, {.y = -400, .scale = 1});
    events.dispatch(eventTypeRepositionHero, {.y = -600, .yCam = 300, .scale = 2});
    // The camera's 300 comes off the centre at once: 480 - 300 = 180.
    EXPECT_EQ(hero.position(), Point(320, 180));
    EXPECT_EQ(hero.jumpOffset(), 150);

    reportFor(heroJumpTime / 2, {.y = -600, .scale = 2});
    EXPECT_GT(hero.xScale, 0.5);
    EXPECT_LT(hero.xScale, 1);
    const double offsetLeft = hero.jumpOffset();
    // A ring reached in mid-slide adds its 150 to what is left, so the character does not leap on
    // the screen.
    events.dispatch(eventTypeRepositionHero, {.y = -800, .yCam = 300, .scale = 3});
    EXPECT_EQ(hero.jumpOffset(), offsetLeft + 150);

    reportFor(heroJumpTime, {.y = -800, .scale = 3});
    EXPECT_FALSE(hero.isJumping());
    EXPECT_EQ(hero.jumpOffset(), 0);
    // The stage's scale of 0.5 times the ring's 3. The finish is reported once for both jumps, as
    // the second took over from the first.
    EXPECT_EQ(hero.xScale, 1.5);
    EXPECT_EQ(timesSent(eventTypeRepositionHeroFinished), 1);
}

TEST_F(HeroTest, FallsIntoAGapAndBurstsOnce) {
    // Ends one frame short of the fall time; the reports that go on after the death must not add a
    // second burst.
    reportFor(properties::heroGameOverFallTime - frameTime, {.withinPlatform = false});
    EXPECT_FALSE(hero.isDead());
    reportFor(400, {.withinPlatform = false});
    EXPECT_TRUE(hero.isDead());
    EXPECT_EQ(all<Emitter>(hero).size(), 1U);
}

TEST_F(HeroTest, BurstsAtOnceAndAboveTheCoreWhenItsRingIsGone) {
    reportFor(frameTime, {.x = 100});
    events.dispatch(eventTypeRepositionHero, {.withinPlatform = false, .ringRemoved = true});

    EXPECT_TRUE(hero.isDead());
    // The x of 100 is scaled by 0.5 and added to the centre: 320 + 50 = 370. The burst lies
    // outside the hero, in the group given for it.
    EXPECT_EQ(all<Emitter>(particlesGroup).at(0)->position(), Point(370, 480));
    wait(2000);
    EXPECT_EQ(particlesGroup.numChildren(), 0);
}

TEST_F(HeroTest, ThrowsJumpParticlesUnlessTheBoosterRuns) {
    // Changed after the hero was built, so the flag has to be read at the jump.
    runFlags.boosterActivated = true;
    hero.jump();
    EXPECT_TRUE(all<Emitter>(hero).empty());
    runFlags.boosterActivated = false;
    hero.jump();
    EXPECT_EQ(all<Emitter>(hero).size(), 1U);
}

TEST_F(HeroTest, TheVignetteOutlastsTheLiftingOfTheLastSlowMotionAndGoesWithTheHero) {
    const auto sendAndWait = [this](const Event<>& event, double time) {
        events.dispatch(event);
        wait(time);
        return find("slowMotionVignette");
    };
    EXPECT_FALSE(sendAndWait(eventTypeStopSlowmotionAnim, 100));
    EXPECT_TRUE(sendAndWait(eventTypeStartSlowmotionAnim, 1000));
    EXPECT_TRUE(sendAndWait(eventTypeStopSlowmotionAnim, 1000));
    EXPECT_FALSE(sendAndWait(eventTypeStopSlowmotionAnim, 500));

    // Starts again 200 ms into the lifting; the end of that lifting, which falls within the next
    // 2000 ms, must not take the vignette away.
    sendAndWait(eventTypeStartSlowmotionAnim, 1000);
    sendAndWait(eventTypeStopSlowmotionAnim, 200);
    const DisplayObject* vignette = sendAndWait(eventTypeStartSlowmotionAnim, 2000);
    ASSERT_TRUE(vignette);
    EXPECT_EQ(vignette->maskScaleX, 3);

    hero.removeSelf();
    EXPECT_EQ(view.numChildren(), 0);
}

} // namespace
} // namespace tombrelle::test
