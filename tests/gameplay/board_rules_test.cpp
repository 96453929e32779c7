/*
 * Feeds plain numbers to the functions that steer the camera and the run, and compares what they
 * return; no engine is needed. The camera tests either pass a state back into stepCamera until it
 * settles, or take a single step from the default state to isolate the effect of one input. The
 * run rules are probed on both sides of their limits.
 */
#include "core/properties/gameplay.hpp"
#include "gameplay/board/camera_step.hpp"
#include "gameplay/board/run_rules.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

using namespace properties;

constexpr double halfWidth = 320;
// The middle of the two placement edges, computed so that it stays between them when they are
// retuned.
constexpr double between = halfWidth * (cameraCloseToCorePlacementEdge + cameraFarFromCorePlacementEdge) / 2;

CameraInput heroAt(double distance, double deltaTime = frameTime) {
    return {.deltaTime = deltaTime, .heroDistance = distance, .screenWidth = 2 * halfWidth, .shrinkMultiplier = 0.7};
}

// Straight below is 0, and with y growing downwards the angle grows clockwise: left is 90, and
// below to the right is 315 rather than -45.
TEST(CameraStep, TurnsDownTowardsTheCore) {
    for (const auto& [heroToCore, angle] : {std::pair{Point(0, 5), 0}, {{0, -5}, 180}, {{-5, 0}, 90}, {{5, 5}, 315}})
        EXPECT_NEAR(getAngleFromPosition(heroToCore), angle, 1e-9);
}

TEST(CameraStep, SettlesOnTheFramingOfEachPlacement) {
    struct Case {
        double distance;
        Placement placement;
        double zoom;
        double pan;
    };
    // The far pan of 272 equals 0.85 * 320, the factor of the middle row applied to half the
    // screen width.
    for (const Case& c : {Case{60, Placement::closeToCore, cameraCloseToCoreMaxScale, closeToCoreMaxDistance},
                          {between, Placement::between, 1, 0.85 * between},
                          {4 * halfWidth, Placement::farFromCore, cameraFarFromCoreScaleParameter / 4, 272}}) {
        // Starts afresh for each case, so that no placement is reached from the one before.
        CameraState camera;
        for (int frame = 0; frame < 1000; ++frame)
            camera = stepCamera(camera, heroAt(c.distance));
        EXPECT_EQ(camera.placement, c.placement);
        EXPECT_NEAR(camera.zoom, c.zoom, 1e-6);
        EXPECT_NEAR(camera.currentYDistance, c.pan, 1e-6);
    }
}

TEST(CameraStep, ItsTimeStepLiesBetweenAnInstantAndFiftyMilliseconds) {
    // A single step from the default state shows how much time was counted: 5000 ms counts as 50,
    // while 49 still counts as less.
    const auto panAfter = [](double deltaTime) { return stepCamera({}, heroAt(900, deltaTime)).currentYDistance; };
    EXPECT_EQ(panAfter(5000), panAfter(50));
    EXPECT_LT(panAfter(49), panAfter(50));
    EXPECT_EQ(panAfter(0), panAfter(0.06));
}

TEST(CameraStep, HurriesOnlyThePanBetweenTheEdges) {
    // The distances 100 and 900 lie outside the edges, where hurrying must change nothing; in the
    // middle the pan of one step grows by half.
    for (const auto& [distance, factor] : {std::pair{100.0, 1.0}, {between, 1.5}, {900, 1}}) {
        CameraInput input = heroAt(distance);
        const CameraState calm = stepCamera({}, input);
        input.hurried = true;
        EXPECT_DOUBLE_EQ(stepCamera({}, input).currentYDistance, factor * calm.currentYDistance);
        EXPECT_DOUBLE_EQ(stepCamera({}, input).zoom, calm.zoom);
    }
}

TEST(CameraStep, QuickJumpsQuickenTheZoomFromTheThirdLanding) {
    // The zoom falls at this distance, so a quicker zoom shows as a smaller value after one step.
    const auto zoomAfter = [](int jumps) {
        CameraInput input = heroAt(900);
        input.jumpsAfterStartOrRevive = jumps;
        input.timeBetweenLastJumps = heroJumpTime;
        return stepCamera({}, input).zoom;
    };
    EXPECT_EQ(zoomAfter(2), zoomAfter(0));
    EXPECT_LT(zoomAfter(3), zoomAfter(2));
}

TEST(RunRules, TheMusicChangesOnReachingOrPassingThirtyAndSixty) {
    // Going from 29 to 31 skips 30 and still counts, while 30 to 31 does not, as the stage was
    // reached before. There is no further change at 90.
    for (const auto& [before, after, changes] :
         {std::tuple{29, 30, true}, {29, 31, true}, {30, 31, false}, {58, 60, true}, {60, 62, false}, {89, 90, false}})
        EXPECT_EQ(changesMusicStage(before, after), changes) << before;
}

TEST(RunRules, FastForwardKeepsItsStateBetweenItsTwoRingNumbers) {
    const double middle = (fastForwardStartRingNumber + fastForwardStopRingNumber) / 2;
    // In the middle the answer is the state passed in, so a ring number that wavers there cannot
    // switch the fast forward on and off.
    for (const bool duringFF : {false, true}) {
        EXPECT_FALSE(needsFastForward(duringFF, fastForwardStopRingNumber - 0.01));
        EXPECT_EQ(needsFastForward(duringFF, middle), duringFF);
        EXPECT_TRUE(needsFastForward(duringFF, fastForwardStartRingNumber + 0.01));
    }
}

TEST(RunRules, TheCaptureBandHoldsHeroAndScoreOrElseTheHero) {
    // At 400 and 500 the band is centred on 450. A thousand apart, it keeps to the first value,
    // with 100 to spare on the side away from the second: 300 - 100 = 200 and 600 + 100 = 700.
    EXPECT_DOUBLE_EQ(captureBand(400, 500, 100, 480).center().y, 450);
    EXPECT_DOUBLE_EQ(captureBand(300, 1300, 1000, 480).yMin, 200);
    EXPECT_DOUBLE_EQ(captureBand(600, -400, -1000, 480).yMax, 700);
}

TEST(RunRules, AnalyticsBracketScoresAndThinOutWithTheRuns) {
    // Scores round up to a multiple of five, so 7 gives 010 and 123 gives 125, padded to three
    // digits.
    for (const auto& [score, text] : {std::pair{0, "000"}, {5, "005"}, {7, "010"}, {123, "125"}, {1000, "1000"}})
        EXPECT_EQ(scoreBracket(score), text);
    for (const auto& [runs, reports] : {std::pair{9, false}, {10, true}, {100, true}, {110, false}, {200, true}})
        EXPECT_EQ(reportsHighscore(runs), reports) << runs;
}

} // namespace
} // namespace tombrelle::test
