/*
 * Drives the star counter of the status bar through events and checks what reaches the stage: the
 * figure, its place, the button lock and the presses that open the shop. The fixture builds the
 * bar, keeps a list of the shop requests it makes and picks the counter off the stage. Tests send
 * an event, let the engine step or wait, and only then look at the figure, because counting and
 * sliding take time.
 */
#include "core/events/menu_events.hpp"
#include "engine/text/text.hpp"
#include "presentation/stars/star_grants.hpp"
#include "presentation/stars/status_bar.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

struct StarsCounter : testing::Test, TestToolkit {
    // The wait lets the show finish moving before the tap, which aims at wherever the counter
    // stands at that moment.
    void pressAfter(const CurrencyWidgetShow& show) {
        events.dispatch(currencyWidgetShow, show);
        wait(1000);
        tap(counter.contentBounds().center());
    }

    std::vector<PopupOptions> shops;
    StatusBar statusBar{toolkit, player, [this](const PopupOptions& options) { shops.push_back(options); }};
    // Must stay below statusBar: building the bar puts the counter on the stage, and back() takes
    // the child added last.
    DisplayObject& counter = *engine.stage.children().back();
};

TEST_F(StarsCounter, AGrantIsCountedUpFromWhatWasShown) {
    events.dispatch(eventTypeStarsCountChangedManually, {.value = 10});
    // The count starts from the 10 on show, not from the balance: 60 after half a second, 110
    // after a whole one. The balance itself reaches 225 at once.
    grantStars(events, player, 100);
    EXPECT_EQ(player.getValue(keys::currencyCounter), 225);
    wait(500);
    EXPECT_TRUE(showsText("60"));
    wait(500);
    EXPECT_TRUE(showsText("110"));
    events.dispatch(eventTypeStarsCountChanged, {.value = 7});
    engine.step();
    EXPECT_TRUE(showsText("7"));
}

// A big balance would run into the title of the screen that the counter sits beside.
TEST_F(StarsCounter, AFigureOfMoreThanFiveDigitsKeepsToTheRoomOfFive) {
    const auto figureAt = [&](int value) {
        events.dispatch(eventTypeStarsCountChangedManually, {.value = value});
        engine.step();
        const Text* figure = findText(std::to_string(value));
        return figure ? figure->drawnBounds() : Bounds::nothing();
    };
    // Five digits set the room. Longer figures must squeeze into this width with the same right
    // edge, while shorter ones keep their full height.
    const Bounds five = figureAt(99999);
    const Bounds four = figureAt(1234);
    EXPECT_NEAR(four.xMax, five.xMax, 4) << "right-aligned as before";
    EXPECT_NEAR(four.height(), five.height(), 0.5) << "a short figure is not narrowed";
    for (const int value : {123456, 1234567, 987654321}) {
        const Bounds many = figureAt(value);
        EXPECT_LE(many.width(), five.width() + 2) << value;
        EXPECT_NEAR(many.xMax, five.xMax, 2) << value;
    }
}

// The screens beside the counter keep their titles left of where it says its figure may reach.
TEST_F(StarsCounter, ItsFigureComesToRestWhereItSaysItReaches) {
    const double reach = starsCounterFigureLeft(toolkit);
    for (const int value : {7, 99999, 123456, 987654321}) {
        SCOPED_TRACE(value);
        events.dispatch(eventTypeStarsCountChangedManually, {.value = value});
        events.dispatch(currencyWidgetShow, {.time = 300, .fromRight = true});
        wait(1000);
        const Text* figure = findText(std::to_string(value));
        ASSERT_TRUE(figure);
        EXPECT_GE(figure->drawnBounds().xMin, reach - 1);
        // A 7 may stop well to the right of the reach, but from five digits on the left edge must
        // lie between reach - 1 and reach + 4.
        if (value >= 99999) {
            EXPECT_LE(figure->drawnBounds().xMin, reach + 4) << "as far as the room of five digits goes";
        }
    }
}

TEST_F(StarsCounter, TheButtonsAreUnlockedWhateverBecomesOfTheCount) {
    // Each amount comes with something that happens 200 ms into the count. A change of 0 has
    // nothing to count, so its buttons are free by then; -50 still holds them, and another count
    // or a directly set figure must not leave them locked.
    const std::vector<std::pair<int, Callback>> cases{
        {-50, [] {}},
        {0, [] {}},
        {-50, [&] { events.dispatch(eventTypeAnimateUpdateCurrency, {.value = 5}); }},
        {-50, [&] { events.dispatch(eventTypeStarsCountChanged, {.value = 500}); }},
        {-50, [&] { events.dispatch(eventTypeStarsCountChangedManually, {.value = 3}); }},
    };
    for (const auto& [amount, interfere] : cases) {
        toolkit.switchButtons(false);
        events.dispatch(eventTypeAnimateUpdateCurrency, {.value = amount, .unlockButtons = true});
        wait(200);
        EXPECT_EQ(toolkit.buttons.touchEnabled(), amount == 0);
        interfere();
        wait(1000);
        EXPECT_TRUE(toolkit.buttons.touchEnabled());
    }
}

TEST_F(StarsCounter, APressOpensTheShopOnlyWhereTheLatestShowAllowsIt) {
    const auto hideScreen = [](const Callback& openShop) { openShop(); };
    pressAfter({});
    // The first press has no beforeShowCallback to open the shop through, and here lockButton
    // stops a show that has one.
    pressAfter({.beforeShowCallback = hideScreen, .lockButton = true});
    EXPECT_TRUE(shops.empty());

    pressAfter({.fromRight = true, .beforeShowCallback = hideScreen, .closeCallback = [] {}});
    ASSERT_EQ(shops.size(), 1);
    EXPECT_TRUE(shops[0].closeCallback && !shops[0].openedFromMainMenu);

    Scope menu(engine);
    // Stands in for the menu and calls back after 500 ms, so the shop may open only once the menu
    // has moved out.
    menu.listen(eventTypeMenuMoveOut, [&](const MenuMoveOut& move) { menu.after(500, move.callback); });
    pressAfter({.fromMainMenu = true});
    EXPECT_EQ(shops.size(), 1);
    wait(500);
    ASSERT_EQ(shops.size(), 2);
    // The closeCallback of the earlier show must not linger in the options of this one.
    EXPECT_TRUE(!shops[1].closeCallback && shops[1].openedFromMainMenu);
}

TEST_F(StarsCounter, LeavesTheWayItCameAndAHideNeverBringsItIntoView) {
    events.dispatch(currencyWidgetHide);
    wait(50);
    EXPECT_LT(counter.contentBounds().yMax, 0);

    // The hide comes 100 ms into a slide from the right, so the counter has to leave past x = 640
    // and not over the top.
    events.dispatch(currencyWidgetShow, {.fromRight = true});
    wait(100);
    events.dispatch(currencyWidgetHide, {.time = 100});
    wait(1000);
    EXPECT_GT(counter.contentBounds().xMin, 640);
    EXPECT_GT(counter.y, 0);
}

} // namespace
} // namespace tombrelle::test
