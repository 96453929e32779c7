/*
 * Sends touches to a scroll view and checks its offset while a finger holds it and after it lets
 * go. The offset is 0 at the top and grows negative towards the end. A drag leaves the finger
 * down, so a test decides whether to rest, lift or cancel before it lets time pass.
 */
#include "engine/display/scroll_view.hpp"
#include "engine/display/shapes.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

class ScrollViewTest : public testing::Test {
protected:
    // Content and both paddings less the window's height: 1500, the furthest the view stays
    // scrolled at rest.
    static constexpr double range = 20 + 2000 + 80 - 600;

    ScrollViewTest() {
        view.moveTo({320, 100});
        view.content().add<Rectangle>(Size{200, 2000}).anchorY = 0;
    }

    // Beside the content, and the finger stays down.
    void drag(double distance, int steps) {
        finger = {50, 400};
        engine.touches.send(TouchPhase::began, finger);
        for (int step = 0; step < steps; ++step) {
            finger.y += distance / steps;
            engine.touches.send(TouchPhase::moved, finger);
            engine.step();
        }
    }

    void lift() { engine.touches.send(TouchPhase::ended, finger); }

    TestEngine rig;
    Engine& engine = rig.engine;
    ScrollView& view = engine.stage.add<ScrollView>(
        engine, ScrollViewOptions{.size = {640, 600}, .topPadding = 20, .bottomPadding = 80});
    Point finger;
};

TEST_F(ScrollViewTest, FollowsOneFingerEvenOutOfTheWindowAndStaysWhereItRested) {
    drag(-350, 10);
    engine.touches.send(TouchPhase::began, {300, 200}, 1);
    engine.touches.send(TouchPhase::ended, {300, 600}, 1);
    // Resting before the lift takes the speed away; otherwise the view would glide on, as in the
    // next test.
    rig.wait(200);
    lift();
    rig.wait(1000);

    EXPECT_NEAR(view.offset(), -350, 0.01);
    EXPECT_NEAR(view.content().y, 20 - 350, 0.01);
}

TEST_F(ScrollViewTest, GlidesOnAfterAFlickUntilItIsCaught) {
    drag(-100, 5);
    lift();
    rig.wait(300);
    const double caughtAt = view.offset();
    EXPECT_LT(caughtAt, -300);

    drag(0, 1);
    lift();
    rig.wait(1000);
    EXPECT_NEAR(view.offset(), caughtAt, 0.01);
}

TEST_F(ScrollViewTest, BouncesOffItsEnd) {
    drag(-300, 3);
    lift();
    double furthest = 0;
    for (int step = 0; step < 120; ++step) {
        engine.step();
        furthest = std::min(furthest, view.offset());
    }
    // The glide must overshoot -1500 by 20 to 250 and then settle on it exactly.
    EXPECT_LT(furthest, -range - 20);
    EXPECT_GT(furthest, -range - 250);
    EXPECT_EQ(view.offset(), -range);
}

TEST_F(ScrollViewTest, ResistsAPullAtItsTopAndDoesNotJumpWhenCaughtSpringingBack) {
    drag(400, 10);
    EXPECT_GT(view.offset(), 100);
    EXPECT_LT(view.offset(), 200);

    engine.touches.cancelAll();
    rig.wait(100);
    const double caughtAt = view.offset();
    drag(0, 1);
    // The offset was still beyond the top, where a pull is softened; the new touch must take it up
    // as it stands.
    EXPECT_NEAR(view.offset(), caughtAt, 0.01);

    lift();
    rig.wait(1000);
    EXPECT_EQ(view.offset(), 0);
}

} // namespace
} // namespace tombrelle::test
