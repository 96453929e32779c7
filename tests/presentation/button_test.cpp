/*
 * Drives buttons with raw touches, taps and events and checks their clicks, colours and focus.
 * Each callback appends a letter to one shared string, so a single comparison shows which buttons
 * acted, how often and in what order. A click locks the buttons for a moment, which is why several
 * tests wait for buttonDisableTimer before they tap again.
 */
#include "core/events/input_events.hpp"
#include "presentation/buttons/back_arrow.hpp"
#include "presentation/buttons/good_news_button.hpp"
#include "presentation/buttons/plate_button.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

constexpr Point left{100, 100};
constexpr Point right{500, 100};
constexpr Point nowhere{300, 800};

struct Buttons : testing::Test, TestToolkit {
    DiscButton& addButton(Point place, char letter) {
        auto& button =
            engine.stage.add<DiscButton>(toolkit, 0.5, ButtonOptions{.callback = [this, letter] { clicks += letter; }});
        button.moveTo(place);
        return button;
    }
    void touch(TouchPhase phase, Point place, int finger = 0) { engine.touches.send(phase, place, finger); }

    std::string clicks;
    // The engine and toolkit belong to a base class, so they exist before these initialisers add
    // the buttons.
    Handle<DiscButton> first = addButton(left, 'a');
    Handle<DiscButton> second = addButton(right, 'b');
};

TEST_F(Buttons, AClickActsThenSoundsThenLocksEveryButton) {
    Scope scope(engine);
    scope.listen(eventTypeButtonPressed, [&] { clicks += '!'; });
    tap(left);
    wait(500);
    // This press begins under the lock and is released after it has ended, as the tap right after
    // it shows by counting. A press begun too early must stay without effect.
    touch(TouchPhase::began, right);
    wait(200);
    touch(TouchPhase::ended, right);
    EXPECT_EQ(clicks, "a!");
    tap(right);
    EXPECT_EQ(clicks, "a!b!");
}

TEST_F(Buttons, OneIsHeldAtATimeAndByOneFinger) {
    touch(TouchPhase::began, left);
    for (const Point& place : {left, right}) {
        // While finger 0 holds the left button, a second finger can click neither that button nor
        // the other one.
        touch(TouchPhase::began, place, 1);
        touch(TouchPhase::ended, place, 1);
    }
    EXPECT_EQ(clicks, "");
    // No move was sent before this release, so the press is still held and clicks although the
    // finger is lifted elsewhere; sliding off would have let go.
    touch(TouchPhase::ended, nowhere);
    EXPECT_EQ(clicks, "a");
}

TEST_F(Buttons, AnInterruptedPressLetsGoWithoutAClick) {
    // Sliding back does not renew a press, and the locked case waits until the lock has passed so
    // that the later tap can count. Removal has to come last, because the other cases need the
    // first button.
    const std::vector<std::pair<const char*, Callback>> interruptions{
        {"slid off", [&] { touch(TouchPhase::moved, nowhere), touch(TouchPhase::moved, left); }},
        {"cancelled", [&] { touch(TouchPhase::cancelled, left); }},
        {"deactivated", [&] { first->deactivate(), first->activate(); }},
        {"switched off", [&] { toolkit.switchButtons(false), toolkit.switchButtons(true); }},
        {"locked", [&] { inputLock.lock(), wait(properties::buttonDisableTimer); }},
        {"back key", [&] { events.dispatch(eventTypeBackButtonPressed); }},
        {"removed", [&] { first.remove(); }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        clicks.clear();
        touch(TouchPhase::began, left);
        EXPECT_EQ(first->disc.fillColor(), theme.menuDarkColor());
        interrupt();
        EXPECT_FALSE(toolkit.buttons.currentButton);
        if (first) {
            EXPECT_EQ(first->disc.fillColor(), theme.menuColor());
            EXPECT_FALSE(engine.touches.hasFocus(first->background));
        }
        // Lifting the finger must add nothing, and the tap that follows proves that the
        // interruption left the other button usable.
        touch(TouchPhase::ended, left);
        tap(right);
        EXPECT_EQ(clicks, "b");
        // The click on the right button has locked them all, which would spoil the next case.
        wait(properties::buttonDisableTimer);
    }
}

TEST_F(Buttons, ABlockedButtonPassesTouchesOnUntilItIsUnblocked) {
    addButton(left, 'c').toBack();
    // The block outlives a plain activate, so the first tap falls through to the button behind and
    // gives c; only activating with unblock gives a.
    first->deactivate({.block = true});
    first->activate();
    tap(left);
    wait(properties::buttonDisableTimer);
    first->activate({.unblock = true});
    first->toFront();
    tap(left);
    EXPECT_EQ(clicks, "ca");
}

TEST_F(Buttons, AccentColorsFollowTheHueAlsoWhileHeld) {
    auto& button = engine.stage.add<GoodNewsButton>(toolkit, 0.5, ButtonOptions{});
    button.moveTo(nowhere);
    // The rim shows 4 units on either side of the disc.
    EXPECT_DOUBLE_EQ(button.rim.scaledWidth(), button.disc.scaledWidth() + 8);
    touch(TouchPhase::began, nowhere);
    theme.setHue(300);
    button.changeColor();
    // The new hue arrives during the press, so the held shades must follow it: the disc has value
    // 60 while held and 100 after release, the rim 30 and 80.
    EXPECT_EQ(button.disc.fillColor(), convertHsvToRgb({73, 70, 60}));
    EXPECT_EQ(button.rim.fillColor(), convertHsvToRgb({73, 70, 30}));
    touch(TouchPhase::ended, nowhere);
    EXPECT_EQ(button.disc.fillColor(), convertHsvToRgb({73, 70, 100}));
    EXPECT_EQ(button.rim.fillColor(), convertHsvToRgb({73, 70, 80}));
}

TEST_F(Buttons, TheBackArrowIsTouchedWellBeyondItsPicture) {
    engine.stage.add<BackArrow>(toolkit, [&] { clicks += '<'; }).moveTo(nowhere);
    tap(nowhere + Point{0, 55});
    EXPECT_EQ(clicks, "<");
}

TEST_F(Buttons, APlateShowsItsPressedFaceWhileHeldAndKeepsTheRulesOfButtons) {
    auto& plate =
        engine.stage.add<PlateButton>(toolkit, "button-small.png", ButtonOptions{.callback = [&] { clicks += 'p'; }});
    plate.moveTo(nowhere);
    touch(TouchPhase::began, nowhere);
    EXPECT_TRUE(plate.pressedFace.isVisible);
    // Sliding off hides the pressed face and drops the press, so the release adds no letter.
    touch(TouchPhase::moved, left);
    EXPECT_FALSE(plate.pressedFace.isVisible);
    touch(TouchPhase::ended, nowhere);
    tap(nowhere);
    tap(nowhere);
    EXPECT_EQ(clicks, "p") << "the click locks every button for a moment";
    // Once the lock has run out, the switched-off buttons are all that can stop the last tap.
    wait(properties::buttonDisableTimer);
    toolkit.switchButtons(false);
    tap(nowhere);
    EXPECT_EQ(clicks, "p");
}

} // namespace
} // namespace tombrelle::test
