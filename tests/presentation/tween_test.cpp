/*
 * Plays tweens step by step on a test engine and checks the exact values objects hold at given
 * frames. The fixture has one full-rate and one half-rate tween engine, one object moved by one
 * tweener, and counters for completed and cancelled tweens. Because steps() waits in whole frames
 * and a second has 60 of them at full rate, expected values follow from step counts. Later tests
 * let callbacks end or destroy other tweens in the middle of a step, and run a whole burst of
 * dots.
 */
#include "presentation/tweens/dotted_rings_tweens.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

struct Tweens : testing::Test, TestEngine {
    void steps(int count) { wait(count * frameTime); }

    TweenEngine full{engine, TweenEngine::Rate::full};
    TweenEngine half{engine, TweenEngine::Rate::half};
    Group& object = engine.stage.add<Group>();
    Tweener tweener{full, object};
    int completions = 0;
    int cancels = 0;
    // The callbacks capture this, so both counters belong to the fixture and a test that plays
    // several rounds has to reset or add them up itself.
    const TweenOptions counted{.onComplete = [this] { ++completions; }, .onCancel = [this] { ++cancels; }};
};

TEST_F(Tweens, EasesShapeTheWay) {
    struct Case {
        TweenEase ease;
        double xAtAQuarter;
        double scaleAtAQuarter;
    };
    // Fifteen of 60 steps are a quarter of the way: inQuad gives 0.25 * 0.25 * 100 = 6.25, outQuad
    // (1 - 0.75 * 0.75) * 100 = 43.75. A scale runs from 1 whatever the object had, so linear
    // gives 1.25 and not a value near 7. With inOutQuad and outBounce the 7 is expected to stay
    // untouched.
    for (const auto& [ease, x, scale] : {Case{TweenEase::linear, 25, 1.25},
                                         {TweenEase::inQuad, 6.25, 1.0625},
                                         {TweenEase::outQuad, 43.75, 1.4375},
                                         {TweenEase::inOutQuad, 12.5, 7},
                                         {TweenEase::outBounce, 90.587, 7}}) {
        object.x = 0;
        object.xScale = 7;
        tweener.play(full.newTween({.x = 100, .xScale = 2, .ease = ease}));
        steps(15);
        EXPECT_NEAR(object.x, x, 1e-3);
        EXPECT_NEAR(object.xScale, scale, 1e-9);
    }
}

TEST_F(Tweens, EndExactlyOnTargetInTheStepOfTheirLastFrame) {
    struct Case {
        double time;
        double speed;
        int steps;
    };
    // At half speed 119 steps make 59.5 frames, which already counts as the 60th; at 2.5, 24 steps
    // make 60. A time of 25 ms is one and a half frames and ends after one step, and a time of 0
    // still takes one.
    for (const auto& [time, speed, count] :
         {Case{1000, 1, 60}, {1000, 0.5, 119}, {1000, 2.5, 24}, {25, 1, 1}, {0, 1, 1}}) {
        object.rotation = 5;
        completions = 0;
        tweener.play(full.newTween({.rotation = 100, .time = time}), counted);
        tweener.tweenSpeed = speed;
        steps(count - 1);
        EXPECT_EQ(completions, 0) << time << " at " << speed;
        steps(1);
        EXPECT_EQ(completions, 1) << time << " at " << speed;
        // Rotation is added to where the object stood: 5 + 100.
        EXPECT_EQ(object.rotation, 105);
    }
}

TEST_F(Tweens, SegmentsFollowEachOtherPerProperty) {
    // The appended segment starts for each property where that property's own track ends. y has no
    // earlier track and reaches 30 by step 30, while xScale waits out its delay at 1, grows to 3
    // by step 60 and is halfway down, at 1.5, by step 75.
    FrameTween tween = full.newTween({.xScale = 3, .time = 500, .delay = 500});
    tween.append({.y = 30, .xScale = 0, .time = 500});
    object.xScale = 9;
    tweener.play(tween);
    steps(30);
    EXPECT_EQ(object.xScale, 1);
    EXPECT_DOUBLE_EQ(object.y, 30);
    steps(45);
    EXPECT_DOUBLE_EQ(object.xScale, 1.5);
    steps(15);
    // A target scale of 0 arrives as 0.001.
    EXPECT_EQ(object.xScale, 0.001);
    EXPECT_FALSE(tweener.isPlaying());
}

// Rebuilding reuses the frames' memory only when nothing else plays them.
TEST_F(Tweens, ARebuiltTableHoldsOnlyItsNewSegmentAndLeavesItsCopiesAlone) {
    for (const bool isShared : {false, true}) {
        FrameTween tween = full.newTween({.x = 60, .xScale = 3});
        const FrameTween copy = tween;
        // With a fresh table tween holds its frames alone, and copy keeps the first one. In the
        // shared round both hold the same frames, so the rebuild must not write into them.
        if (!isShared)
            tween = full.newTween({.x = 60, .xScale = 3});
        tween.rebuild({.y = 30, .time = 500});
        EXPECT_EQ(tween.totFrames(), 30);

        object.x = object.y = 0;
        object.xScale = 1;
        tweener.play(tween);
        steps(30);
        // x and xScale belonged to the old segment; if any of it were left in the table, they
        // would move here.
        EXPECT_EQ(object.x, 0) << isShared;
        EXPECT_DOUBLE_EQ(object.y, 30) << isShared;
        EXPECT_EQ(object.xScale, 1) << isShared;

        tweener.play(copy);
        steps(60);
        EXPECT_DOUBLE_EQ(object.x, 60) << isShared;
        EXPECT_DOUBLE_EQ(object.xScale, 3) << isShared;
    }
}

TEST_F(Tweens, ARepeatingTurnGoesOnFromWhereItWasReleased) {
    std::vector<TweenPhase> phases;
    const auto listener = [&](TweenPhase phase, int) { phases.push_back(phase); };
    // 110 ms hold six whole frames, so the 18 steps at speed 1 make three turns. The third has
    // only just ended, hence two loop phases.
    tweener.play(full.newTween({.rotation = 360, .time = 110}), {.repeats = true, .listener = listener});
    tweener.tweenSpeed = 0;
    steps(5);
    // Turned by hand while the speed is 0. The turn has to go on from this 10, and the stopped
    // steps send no next phase.
    object.rotation = 10;
    tweener.tweenSpeed = 1;
    steps(18);
    EXPECT_EQ(object.rotation, 10 + 3 * 360);
    EXPECT_EQ(std::ranges::count(phases, TweenPhase::next), 18);
    EXPECT_EQ(std::ranges::count(phases, TweenPhase::loop), 2);
}

TEST_F(Tweens, FinishingEarlyStopsWhereItStandsAndNeedsANewApply) {
    const FrameTween tween = full.newTween({.x = 60});
    // Each round moves 10 of 60 frames, one unit a step, so x ends at 20. The second playTween
    // finds nothing applied and moves nothing in its 100 steps. Only the cancelled end calls
    // onCancel; the silent one calls neither callback.
    for (const TweenEnd end : {TweenEnd::cancelled, TweenEnd::silent}) {
        tweener.apply(tween, "slide");
        tweener.playTween("slide", counted);
        steps(10);
        tweener.finishTween(end);
        tweener.playTween("slide", counted);
        steps(100);
    }
    EXPECT_DOUBLE_EQ(object.x, 20);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, CallbacksMayRestartRemoveAndDestroy) {
    const FrameTween tween = full.newTween({.x = 6, .time = 100});
    auto destroyed = std::make_unique<Tweener>(full, engine.stage.add<Group>());
    Group& removed = engine.stage.add<Group>();
    Tweener orphan(full, removed);
    // Runs in the sixth step, the last frame of all three tweens. The other two lose their tweener
    // or their object there and must not complete, and the restarted tween makes its first frame
    // in step seven, which brings x to 7.
    const auto restart = [&] {
        destroyed.reset();
        removed.removeSelf();
        tweener.play(tween);
    };
    tweener.play(tween, {.onComplete = restart});
    destroyed->play(tween, counted);
    orphan.play(tween, counted);
    steps(7);
    EXPECT_DOUBLE_EQ(object.x, 7);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ADottedRingBurstsInASecondAtHalfRate) {
    std::vector<Handle<DisplayObject>> dots;
    dots.reserve(100);
    for (int dot = 0; dot < 100; ++dot)
        dots.emplace_back(object.add<Group>());
    DottedRingsTweens tweens(half, engine.random);
    tweens.burst(object, dots);

    steps(1);
    // Half of the hundred dots start growing in the first step.
    EXPECT_EQ(std::ranges::count_if(dots, [](const auto& dot) { return dot->xScale > 1; }), 50);
    steps(29);
    EXPECT_EQ(object.alpha, 1);
    EXPECT_DOUBLE_EQ(dots[0]->xScale, 1.75);
    // At step 42 the whole group is invisible, yet the dots go on to their final scale and place.
    steps(12);
    EXPECT_EQ(object.alpha, 0);
    steps(20);
    EXPECT_EQ(dots[1]->xScale, 2);
    EXPECT_NEAR(degrees(std::atan2(dots[1]->y, dots[1]->x)), 20, 1e-9);
    EXPECT_THAT(dots[1]->rotation, testing::AllOf(testing::Ge(-1000), testing::Le(-500)));
    EXPECT_EQ(dots[21]->position(), dots[1]->position());
}

} // namespace
} // namespace tombrelle::test
