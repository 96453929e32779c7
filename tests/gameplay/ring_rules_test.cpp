/*
 * Checks the arithmetic of the rings without a stage: where pieces and gaps lie, how fast rings
 * turn and shrink, and how far a booster turns them. Some expected values are worked out by hand,
 * others derived from the gameplay properties. The tests share only a constant layout, so their
 * order does not matter.
 */
#include "core/properties/gameplay.hpp"
#include "gameplay/powerups/booster_alignment.hpp"
#include "gameplay/rings/ring_geometry.hpp"
#include "gameplay/rings/ring_layout.hpp"
#include "gameplay/rings/ring_pace.hpp"

#include <gmock/gmock.h>

#include <numeric>

namespace tombrelle::test {
namespace {

using namespace properties;

// The pieces take 160 degrees and leave 200, so each gap is 50 and the pieces start at 0, 90, 180
// and 270.
const RingLayout fourPieces({40, 40, 40, 40});

TEST(RingGeometry, RadiiGrowGeometricallyAndEveryPieceSpansItsChord) {
    EXPECT_DOUBLE_EQ(getRingNumber(minimumRingSize), 0);
    EXPECT_DOUBLE_EQ(getRingYPosition(2.5) * ringDistancePowerBase, getRingYPosition(3.5));
    EXPECT_DOUBLE_EQ(getRingNumber(getRingYPosition(4.25)), 4.25);
    // The chord is 2 * 300 * sin(30) = 300, twice the width of 150; a negative radius still gives
    // a positive scale.
    EXPECT_DOUBLE_EQ(chordFitScale(-300, 60, 150), 2);
    EXPECT_NEAR(pointOnRing(-300, 90).x, 300, 1e-9);
    EXPECT_NEAR(pointOnRing(-300, 0).y, -300, 1e-9);
}

TEST(RingLayout, GapsAreWholeDegreesAndTheLastTakesTheRest) {
    const RingLayout layout({40, 40, 40, 40, 30, 30, 30});
    // Seven gaps share 110 degrees, about 15.7 each: six are rounded to 16 and the last keeps 14.
    EXPECT_EQ(layout[1].start - layout[0].end, 16);
    EXPECT_EQ(360 - layout[6].end, 14);
    // The middle of the gap, 8 degrees before the piece's start, so below 0 for the first piece.
    EXPECT_EQ(layout.gapBefore(0), -8);
    EXPECT_EQ(layout.gapBefore(1), 48);
}

TEST(RingLayout, BothEdgesOfAPieceCountAsALanding) {
    for (const auto& [angle, lands] : {std::pair{89.99, false}, {90, true}, {130, true}, {130.01, false}})
        EXPECT_EQ(fourPieces[1].holds(angle), lands) << angle;
}

TEST(RingLayout, ARunStartsOnThePieceAtTheTopOrTheOneBeforeTheGap) {
    // 150 and 350 lie in gaps. The edges 180 and 220 of piece 2 give piece 0, while 100, inside
    // piece 1, gives its own.
    for (const auto& [angle, piece] : {std::pair{100, 1}, {150, 1}, {350, 3}, {10, 0}, {180, 0}, {220, 0}, {0, 0}})
        EXPECT_EQ(fourPieces.startPiece(angle), piece) << angle;
}

TEST(RingLayout, TheFillIsATriangleWaveOverTheScore) {
    const int steps = (startingAngleToFill - minimumAngleToFill) / angleIntervalEveryScore;
    const double top = startingAngleToFill + angleToFillTolerance;
    EXPECT_DOUBLE_EQ(angleToFill(0), top);
    EXPECT_DOUBLE_EQ(angleToFill(steps), minimumAngleToFill + angleToFillTolerance);
    EXPECT_DOUBLE_EQ(angleToFill(steps + 3), angleToFill(steps - 3));
    EXPECT_DOUBLE_EQ(angleToFill(2 * steps), top);
}

TEST(RingLayout, DrawnPiecesFillTheAngleUpToLessThanTheSmallestPiece) {
    Random random(7);
    for (int angle = 180; angle <= 260; ++angle) {
        const std::vector<int> spreads = drawSpreads(angle, random);
        EXPECT_THAT(spreads, testing::Each(testing::AnyOf(20, 30, 40)));
        // With 20 or more left, another piece would still fit.
        EXPECT_THAT(angle - std::reduce(spreads.begin(), spreads.end()),
                    testing::AllOf(testing::Ge(0), testing::Lt(20)));
    }
}

TEST(RingLayout, EveryThirdRingFromTheFifthCarriesAStar) {
    std::vector<int> starRings;
    for (int ring = 1; ring <= 12; ++ring)
        if (starsOnRing(ring) > 0)
            starRings.push_back(ring);
    EXPECT_THAT(starRings, testing::ElementsAre(5, 8, 11));
}

TEST(RingPace, TurningQuickensWithTheScoreUpToItsLimitAndModesSlowIt) {
    const auto speed = [](auto... arguments) { return ringSweep * 1000 / getRotationTime(arguments...); };
    EXPECT_DOUBLE_EQ(speed(10, -2), rotationStartValue + 10 * rotationReductionPerScoreValue - 2);
    EXPECT_DOUBLE_EQ(speed(5000, 3), rotationMaximalValue);
    EXPECT_DOUBLE_EQ(speed(0, 0, TurnMode::menu), rotationStartValue / platformsInMenuSlowDownFadeValue);
    EXPECT_DOUBLE_EQ(speed(0, 0, TurnMode::slowMotion), rotationStartValue / slowmotionRotationReduction);
}

TEST(RingPace, TheInnerRingReachesItsTargetWithinTheShrinkTimeOfItsMode) {
    struct Case {
        SinkMode mode;
        double ringNumber;
        int landings;
        double factor;
        double share;
    };
    // In fast forward the time also depends on the ring: the factor is 0.6 at ring 2 but the
    // property's value at ring 9.
    for (const Case& c : {Case{SinkMode::normal, 1, 0, 1, shrinkStartValue},
                          {SinkMode::normal, 1, 5000, 1, shrinkMinimalValue},
                          {SinkMode::menu, 1, 0, inMenuTimeModification, shrinkStartValue},
                          {SinkMode::fastForward, 2, 0, 0.6, shrinkStartValue},
                          {SinkMode::fastForward, 9, 0, fastForwardTimeReduction, shrinkStartValue}}) {
        const double y = getRingYPosition(c.ringNumber);
        EXPECT_NEAR(y + shrinkStep(y, c.landings, c.mode) * shrinkTime * c.factor * 0.06, y * c.share, 1e-6);
    }
}

TEST(BoosterAlignment, TurnsAPieceCentreUnderTheHeroInTheRingsOwnDirection) {
    // A turn brings angle - turn under the hero: 0 + 200 is the centre of piece 2, and 0 - 70,
    // which is 290, that of piece 3.
    EXPECT_DOUBLE_EQ(turnToAlign(fourPieces, -1, 0), -200);
    EXPECT_DOUBLE_EQ(turnToAlign(fourPieces, 1, 0), 70);

    const RingLayout layout({20, 40, 30, 30, 20, 40});
    for (const int direction : {-1, 1}) {
        for (int angle = -720; angle <= 720; angle += 7) {
            const double turn = turnToAlign(layout, direction, angle);
            const double underHero = withinOneTurn(angle - turn);
            EXPECT_GE(turn * direction, 0);
            EXPECT_LT(turn * direction, 360);
            // In a gap or off centre, the piece found would have another centre than this angle,
            // so the comparison rules out both.
            EXPECT_DOUBLE_EQ(layout[layout.startPiece(underHero)].center(), underHero);
        }
    }
}

} // namespace
} // namespace tombrelle::test
