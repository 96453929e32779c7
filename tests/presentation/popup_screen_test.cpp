/*
 * Opens and closes popup screens and follows their callbacks through one string of notes. A screen
 * moves in, accepts the back key or a tap beside it, moves out and leaves the stage; it can also
 * be parked while another screen takes its place. The order of the words in the notes is the order
 * in which the callbacks ran.
 */
#include "core/events/menu_events.hpp"
#include "presentation/screens/pop_in_screen.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

constexpr double moveTime = properties::settingsScreenShowHideTransTime;

// The hide callback is set to run when hiding starts, so its note is there before the panel has
// moved out.
struct Panel : PopInScreen {
    explicit Panel(Toolkit& toolkit)
        : PopInScreen(toolkit, PopupStyle::Sounds::swoosh, PopupStyle::HideCallback::whenHideStarts) {
        add<Rectangle>(Size{200, 200});
    }
};

// A bare screen whose moves are plain timers. Each move has to call onEnded, which tells the
// screen that it has finished.
struct Shop : PopupScreen {
    Shop(Toolkit& toolkit, PopupOptions options) : PopupScreen(toolkit, std::move(options), {}) {}

    void moveIn(Callback onEnded) override { scope.after(moveTime, std::move(onEnded)); }
    void moveOut(Callback onEnded) override { scope.after(moveTime, std::move(onEnded)); }
};

struct Popups : testing::Test, TestToolkit {
    void back() { events.dispatch(eventTypeBackButtonPressed); }
    Callback note(const char* word) {
        return [this, word] { notes += word; };
    }

    std::string notes;
};

TEST_F(Popups, APanelClosesBesideItselfOnceItIsInAndLeavesNothing) {
    const Handle panel = engine.stage.add<Panel>(toolkit);
    panel->show(note("shown "), note("hidden"));
    wait(100);
    // The panel is still moving in, so neither the back key nor the tap beside it may close it.
    back();
    tap({10, 10});
    EXPECT_FALSE(toolkit.buttons.touchEnabled());
    wait(moveTime);
    tap(engine.screen.center);
    EXPECT_FALSE(panel->trans());
    EXPECT_TRUE(toolkit.buttons.touchEnabled());

    tap({10, 10});
    EXPECT_EQ(notes, "shown hidden");
    EXPECT_FALSE(toolkit.buttons.touchEnabled());
    wait(moveTime);
    EXPECT_TRUE(toolkit.buttons.touchEnabled());
    EXPECT_EQ(engine.stage.numChildren(), 0);
}

// Whoever waits for the screens to close hears it once, from the last, and not while one is parked for another.
TEST_F(Popups, AParkedScreenComesBackWithItsFirstHideCallback) {
    Scope scope(engine);
    scope.listen(eventTypeScreensClosed, [this] { notes += " closed"; });
    const Handle panel = engine.stage.add<Panel>(toolkit);
    panel->showInstantly(note("shown "), note("hidden"));
    // The panel's way back is handed to the shop as its opener, so closing the shop brings the
    // panel in again.
    panel->handOver([&] { engine.stage.add<Shop>(toolkit, PopupOptions{panel->comeBack()}).show({}, note("left ")); });
    wait(2 * moveTime);
    // A parked panel is invisible but still on the stage, and its hide callback has not run.
    EXPECT_EQ(panel->alpha, 0);
    back();
    wait(2 * moveTime);
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_EQ(notes, "shown left ");

    // Kept until after the panel has closed; calling it then must neither bring the panel back nor
    // add a note.
    const Callback stale = panel->comeBack();
    back();
    wait(moveTime);
    stale();
    EXPECT_EQ(notes, "shown left hidden closed");
    EXPECT_EQ(engine.stage.numChildren(), 0);

    // Also a screen taken away without closing.
    engine.stage.add<Shop>(toolkit, PopupOptions{}).show();
    wait(moveTime);
    notes.clear();
    engine.stage.removeChildren();
    EXPECT_EQ(notes, " closed");
}

TEST_F(Popups, AScreenOpenedFromTheMenuBringsTheMenuBack) {
    Scope scope(engine);
    scope.listen(eventTypeMenuMoveIn, [&](const MenuMoveIn& move) { notes += move.noSound ? "menu" : "noise"; });
    engine.stage.add<Shop>(toolkit, PopupOptions{note("opener"), true}).show({}, note("hidden "));
    wait(moveTime);
    back();
    wait(moveTime);
    // The opener is not called here: the menu returns in its place, without sound, after the hide
    // callback.
    EXPECT_EQ(notes, "hidden menu");
}

} // namespace
} // namespace tombrelle::test
