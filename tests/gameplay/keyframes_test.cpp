/*
 * Asks for the pose of a track at a given time, through keyframeStepAt and then poseOf, and
 * compares single fields. No clock or picture is involved.
 */
#include "gameplay/characters/keyframes.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

using Track = KeyframeAnimation<ImageKeyframe>;

TEST(Keyframes, InterpolateAndLoopWithoutEverLeavingTheirTrack) {
    const Track open{1000, {{.percent = 0, .rotation = 10}, {.percent = 25, .rotation = 40}}};
    const Track closed{1000, {{.percent = 0, .rotation = 0}, {.percent = 100, .rotation = 200}}};
    const Track single{1000, {{.percent = 0, .rotation = 5}}};
    const Track fullTurn{1000, {{.percent = 0, .rotation = 0}, {.percent = 50, .rotation = 360}}};
    const Track gappy{1000, {{.percent = 0, .rotation = 30}, {.percent = 50, .alpha = 1}}};
    // At 125 ms the open track is halfway to its keyframe at 25 percent: 10 + 15 = 25. At 750 it
    // has gone two thirds of the way back: 40 - 20 = 20. The long stall leaves 500 ms after whole
    // loops. A blend back from 360 would give 216 at 700, but 360 already equals the start.
    const struct {
        const char* what;
        const Track& track;
        double elapsed;
        double rotation;
    } cases[] = {
        {"between two keyframes", open, 125, 25},
        {"on a keyframe", open, 250, 40},
        {"back towards the first", open, 750, 20},
        {"the very end", open, 1000, 10},
        {"exactly on a keyframe at 100", closed, 1000, 200},
        {"the next loop keeps the phase", closed, 1100, 20},
        {"after a long stall", closed, 7'654'500, 100},
        {"one keyframe", single, 600, 5},
        {"no spin back after a full turn", fullTurn, 700, 0},
        {"the next keyframe lacks the field", gappy, 250, 30},
    };
    for (const auto& [what, track, elapsed, rotation] : cases)
        EXPECT_NEAR(poseOf(keyframeStepAt(track, elapsed)).rotation.value_or(-1), rotation, 1e-9) << what;
}

TEST(Keyframes, BlendColoursThroughTheHuesAndPlacesByAxis) {
    const Track track{100,
                      {{.percent = 0, .position = Point{0, 8}, .color = Hsb{0, 100, 100, 1}},
                       {.percent = 100, .position = Point{4, 0}, .color = Hsb{360, 50, 100, 0}, .scale = 3}}};
    const ImageKeyframe pose = poseOf(keyframeStepAt(track, 50));

    EXPECT_EQ(pose.position, Point(2, 4));
    // The hue passes through 180, although 0 and 360 are the same colour.
    EXPECT_EQ(pose.color, (Hsb{180, 75, 100, 0.5}));
    EXPECT_FALSE(pose.scale);
}

} // namespace
} // namespace tombrelle::test
