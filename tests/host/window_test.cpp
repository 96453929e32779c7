/*
 * Checks the arithmetic behind the window without opening one: how many game steps are due at a
 * given time, and where a touch on the window falls in the game's content.
 */
#include "engine/loop/game_time.hpp"
#include "host/graphics/viewport.hpp"
#include "host/window/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tombrelle::test {

TEST(FramePacer, StepsSixtyTimesASecondOnAnyMonitor) {
    for (const double refreshRate : {50.0, 59.94, 60.0, 144.0}) {
        const double refreshTime = 1000 / refreshRate;
        FramePacer pacer(0);
        int steps = 0;
        int unevenFrames = 0;
        double now = 0;
        // Ten seconds in milliseconds: wait, step, work for 2 ms, then sleep until the next
        // refresh, up to 0.4 ms late.
        for (int frame = 0; now < 10'000; ++frame) {
            now += pacer.timeUntilNextStep(now);
            const int due = pacer.takeDueSteps(now);
            steps += due;
            unevenFrames += due == 1 ? 0 : 1;

            const double work = 2;
            const double jitter = frame % 3 * 0.2;
            now = std::ceil((now + work) / refreshTime) * refreshTime + jitter;
        }
        EXPECT_NEAR(steps, 600, 1) << refreshRate;
        // At 50 Hz, 600 steps fall on 500 frames, so 100 frames must take two.
        EXPECT_LE(unevenFrames, refreshRate == 50 ? 100 : 1) << refreshRate;
    }
}

TEST(FramePacer, CatchesUpThreeStepsAfterAStallAndForgetsTheRest) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.takeDueSteps(5000), 3);
    EXPECT_EQ(pacer.takeDueSteps(5001), 0);
    // The next step counts from the stall's end.
    EXPECT_EQ(pacer.takeDueSteps(5000 + frameTime), 1);
}

TEST(Viewport, TouchesStayTrueInAWindowOfAnotherShape) {
    const Bounds view{-40, 0, 680, 960};
    // The height limits: 480/960 is 0.5, so 720 becomes 360, with (1000 - 360) / 2 = 320 left over
    // on either side.
    const Viewport wide = Viewport::fitting(view.size(), {1000, 480});
    EXPECT_EQ(wide, (Viewport{320, 0, 360, 480}));
    EXPECT_EQ(wide.toContent({320, 480}, view), Point(-40, 960));

    // Here the width limits: the scale is 2, and (2000 - 1920) / 2 = 40.
    const Viewport tall = Viewport::fitting(view.size(), {1440, 2000});
    EXPECT_EQ(tall, (Viewport{0, 40, 1440, 1920}));
    EXPECT_EQ(tall.toContent({720, 40}, view), Point(320, 0));
}

} // namespace tombrelle::test
