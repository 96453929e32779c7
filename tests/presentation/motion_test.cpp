/*
 * Runs the motion helpers on two rectangles with a simulated clock and checks positions, scales,
 * colours and the number of end callbacks. Much of it concerns objects that disappear halfway: a
 * loop must stop with its object, while a group of moves and a colour fade still report their end.
 */
#include "core/log.hpp"
#include "engine/display/shapes.hpp"
#include "presentation/motion/color_transition.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/motion/stagger.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

struct Motions : testing::Test, TestEngine {
    Scope scope{engine};
    Rectangle& box = engine.stage.add<Rectangle>(Size{10, 10});
    Rectangle& other = engine.stage.add<Rectangle>(Size{10, 10});
    int ends = 0;
    const Callback countEnd = [this] { ++ends; };
};

TEST_F(Motions, LoopsRunUntilTheirObjectGoes) {
    pulse(scope, box, {.to = 1.5, .back = 0.5});
    wait(750);
    // No times are given, so the defaults apply: the peak is reached by 750 ms and the lower scale
    // by 1000.
    EXPECT_EQ(box.xScale, 1.5);
    wait(250);
    EXPECT_EQ(box.xScale, 0.5);
    box.removeSelf();
    wait(500);
    EXPECT_EQ(engine.transitions.count(), 0);
}

TEST_F(Motions, MovesEndTogetherEvenWhenOneLosesItsObject) {
    moveTogether(scope, {{box, {.x = 1, .time = 100}}, {other, {.x = 1, .time = 300}}}, countEnd);
    // The removed object had the longest move. The shared end still comes at its 300 ms, not at
    // the 100 ms of the one that is left.
    other.removeSelf();
    wait(250);
    EXPECT_EQ(ends, 0);
    wait(50);
    EXPECT_EQ(ends, 1);
}

TEST_F(Motions, AStaggeredRowAlwaysEntersFromTheSameSide) {
    Stagger stagger;
    stagger.slide(box, {.from = {-100, 0}, .rest = {0, 0}, .exit = Point{100, 0}}, {.in = 2});
    stagger.fade(other, {.out = 4}, 0.5);
    // The second showing begins with the box at its exit, 100, and must put it back at -100 before
    // it slides in. Two showings with one end for each direction make four.
    for (int showing = 0; showing < 2; ++showing) {
        stagger.moveIn(scope, countEnd);
        wait(100);
        EXPECT_EQ(box.x, -100);
        wait(300);
        EXPECT_EQ(box.x, 0);
        EXPECT_EQ(other.alpha, 0.5);
        stagger.moveOut(scope, countEnd);
        wait(500);
        EXPECT_EQ(box.x, 100);
    }
    EXPECT_EQ(ends, 4);
}

TEST_F(Motions, AColorFadeOutlastsCancellingAndRemoval) {
    fromtocolor(scope, box, Color::white(), Color::grey(0.16), {.time = 300, .onComplete = countEnd});
    scope.cancelTransitions(box);
    wait(150);
    // After 150 of 300 ms the fade is halfway between 1 and 0.16, which is 0.58.
    EXPECT_NEAR(box.fillColor().green, 0.58, 1e-9);
    box.removeSelf();
    wait(150);
    EXPECT_EQ(ends, 1);
}

TEST_F(Motions, AColorFadeAskedToDebugLogsItsColoursInADevelopmentBuild) {
    log::setLevel(log::Level::debug);
    testing::internal::CaptureStderr();
    fromtocolor(scope, box, Color::white(), Color::black(), {.time = 100}, true);
    fromtocolor(scope, other, Color::white(), Color::black(), {.time = 100});
    wait(200);
    const std::string printed = testing::internal::GetCapturedStderr();
    // The level is shared by the whole program, so it is put back before the checks.
    log::setLevel(log::Level::error);
    if (developmentBuild) {
        // Only the one that was asked logs: its colours, then every step down to black.
        EXPECT_THAT(printed, testing::MatchesRegex("[^\n]* from 1 1 1 to 0 0 0\n"
                                                   "([^\n]* [.0-9]+ [.0-9]+ [.0-9]+\n)+"
                                                   "[^\n]* 0 0 0\n"));
    } else {
        EXPECT_EQ(printed, "");
    }
}

} // namespace
} // namespace tombrelle::test
