/*
 * Checks the small building blocks of the screens: a counting figure, an info box, the scaling of
 * text and the lookup of pictures. The counter tests start counts that cut into each other and
 * read the text after a wait. Callbacks and sounds write letters into notes, so one string shows
 * which were called, and in what order.
 */
#include "presentation/widgets/accurate_counter.hpp"
#include "presentation/widgets/info_box.hpp"
#include "presentation/widgets/text_fitting.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

struct Widgets : testing::Test, TestToolkit {
    AccurateCounter& addCounter(const CounterOptions& options) {
        return engine.stage.add<AccurateCounter>(toolkit, options);
    }
    Callback note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST_F(Widgets, OverlappingCountsAddUp) {
    AccurateCounter& number = addCounter({.current = 100});
    number.setText({.value = 10, .duration = 1000, .onComplete = note('a')});
    wait(500);
    EXPECT_EQ(number.counter.text(), "105");
    // Taking over at 105 calls the first callback at once but keeps its target: 110 - 20 = 90, and
    // the later +1 makes 91. The callbacks of the count that is cut short next and of the change
    // by 0 are not called.
    number.setText({.value = -20, .duration = 1000, .onComplete = note('b')});
    EXPECT_EQ(notes, "a");
    wait(500);
    number.setText({.value = 1, .duration = 1000, .onComplete = note('c')});
    wait(1000);
    number.setText({.value = 0, .onComplete = note('d')});
    wait(100);
    EXPECT_EQ(number.counter.text(), "91");
    EXPECT_EQ(notes, "ac");
}

TEST_F(Widgets, ACountStopsWhenItsNewTargetIsWhatItShows) {
    AccurateCounter& number = addCounter({});
    number.setText({.value = 10, .duration = 1000});
    wait(500);
    // The figure stands at 5 on its way to 10, so there is no difference left to count, but the
    // old count must still end.
    number.setText({.value = 5, .isTargetValue = true});
    wait(1000);
    EXPECT_EQ(number.counter.text(), "5");
}

TEST_F(Widgets, ACounterTicksOncePerFigureAndDropsADecimalAboveTen) {
    static constexpr Event<> tick{"tick"};
    Scope scope(engine);
    scope.listen(tick, note('.'));
    AccurateCounter& number =
        addCounter({.current = 9.976, .suffix = "%", .decimalCount = 1, .decimalCountSingleDigit = 2});
    EXPECT_EQ(number.counter.text(), "9.98%");
    // Four ticks stand for 9.99, 10.0, 10.1 and 10.2. The second decimal goes at ten, and frames
    // that leave the figure unchanged make no sound.
    number.setText({.value = 10.2, .isTargetValue = true, .duration = 1000, .sound = tick});
    wait(1000);
    EXPECT_EQ(number.counter.text(), "10.2%");
    EXPECT_EQ(notes, "....");
}

TEST_F(Widgets, AnInfoBoxHasTheSizeAskedForLessItsOverlaps) {
    for (const double height : {32, 200}) {
        const InfoBox box(toolkit, {.width = 260, .height = height});
        // The asked width of 260 loses 1 on each side, while the height stays whole.
        EXPECT_NEAR(box.localBounds().xMin, -129, 1e-9);
        EXPECT_NEAR(box.localBounds().xMax, 129, 1e-9);
        EXPECT_NEAR(box.height(), height, 1e-9);
    }
}

TEST_F(Widgets, FittingOnlyEverShrinks) {
    const Rectangle box({100, 50});
    EXPECT_EQ(scaleTextToFit(box, 200), std::nullopt);
    EXPECT_EQ(scaleTextToFit(box, 50), 0.5);
    EXPECT_EQ(scaleTextToBorder(box, 200, 200), 1);
    // The tighter side decides: the width would allow 50 / 100 = 0.5, the height only 10 / 50 =
    // 0.2.
    EXPECT_EQ(scaleTextToBorder(box, 50, 10), 0.2);
    EXPECT_NEAR(toolkit.addText(engine.stage, texts::tutorialHintText, {.maxWidth = 90}).scaledWidth(), 90, 1e-9);
}

TEST_F(Widgets, FramesAreFoundInThreeSheetsAndAnUnknownOneShowsNothing) {
    for (const char* name : {"score-indicator.jpg", "icon-star.png", "bar-middle.png"})
        EXPECT_TRUE(toolkit.frame(name)) << name;
    // A name needs its extension, and an image without a picture must add no vertices to the
    // drawing.
    for (const char* name : {"icon-star", "s_0000.png"})
        EXPECT_FALSE(toolkit.addImage(engine.stage, name).picture()) << name;
    EXPECT_TRUE(engine.draw().vertices.empty());
}

} // namespace
} // namespace tombrelle::test
