/*
 * Shows the star balance on a button that events slide in and out. The latest show request is
 * kept, because it decides later which way the button leaves and what a press does. Changes of the
 * balance arrive by several events and meet in countTo(), which takes over the new amount at once
 * and lets the figure follow. When no count is running any more, onCountEnded() frees the buttons
 * if an update asked for that.
 */
#include "presentation/stars/currency_widget.hpp"

#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "presentation/toolkit.hpp"

#include <utility>

namespace tombrelle {
namespace {

constexpr std::string_view defaultIcon = "icon-star-plus.png";
constexpr double nextFrame = 1;

// The figure is right-aligned in its box, and one of more digits than five is narrowed to their room.
constexpr double figureSize = 40;
constexpr double figureBoxWidth = 200;
constexpr int figureDigits = 5;
constexpr Point figurePlace{-92, -1};

// A free function, so that starsCounterFigureLeft() can tell the place without a widget. A screen
// 640 wide with its center at 320 gives x = 563.2.
Point restingPlace(const Screen& screen) {
    return {screen.center.x + 0.38 * screen.width, screen.y + 0.04 * screen.height};
}

} // namespace

double starsCounterFigureLeft(const Toolkit& toolkit) {
    const Text widest(
        toolkit.engine.fonts,
        {.text = std::string(figureDigits, '9'), .font = std::string(properties::verurFont), .fontSize = figureSize});
    // The right edge of the figure's box lies 8 to the right of the resting place (-92 + 200 / 2).
    // If five nines measure 110, the figure reaches 102 to the left of it.
    return restingPlace(toolkit.screen).x + figurePlace.x + figureBoxWidth / 2 - widest.lineWidth();
}

CurrencyWidget::CurrencyWidget(Toolkit& toolkit, int currencyAmount, OpenStarsShop openStarsShop)
    : Button(toolkit, {.name = "starsCounter", .callback = [this] { onPressed(); }, .colors = darkButtonColors}),
      openStarsShop(std::move(openStarsShop)),
      number(background.add<AccurateCounter>(toolkit, CounterOptions{.current = static_cast<double>(currencyAmount),
                                                                     .fontSize = figureSize,
                                                                     .width = figureBoxWidth,
                                                                     .align = Align::right,
                                                                     .widestDigits = figureDigits})),
      icon(toolkit.addImage(background, defaultIcon, {.x = 14, .y = -7, .scale = 0.95, .anchorX = 0})),
      currencyAmount(currencyAmount) {
    number.moveTo(figurePlace);
    Button::changeColor();
    moveTo(outPosition());

    scope.listen(currencyWidgetShow, [this](const CurrencyWidgetShow& request) { show(request); });
    scope.listen(currencyWidgetHide, [this](const CurrencyWidgetHide& request) { hide(request); });
    scope.listen(eventTypeSetCurrencyListener, [this](const StateChange& change) { listening = change.state; });
    scope.listen(eventTypeAnimateUpdateCurrency,
                 [this](const AnimateUpdateCurrency& update) { animateUpdate(update); });
    // While not listening, both the figure and `currencyAmount` keep the old balance, to which
    // animateUpdate() adds its value.
    scope.listen(eventTypeStarsCountChanged, [this](const StarsCountChanged& change) {
        if (listening)
            countTo(change.value, change.duration.value_or(nextFrame));
    });
    // This one does not ask `listening`, and it jumps.
    scope.listen(eventTypeStarsCountChangedManually, [this](const StarsCountSet& set) { countTo(set.value, {}); });
}

Point CurrencyWidget::inPosition() const {
    return restingPlace(toolkit.screen);
}

Point CurrencyWidget::outPosition() const {
    const Screen& screen = toolkit.screen;
    // Read from the latest request, so that the button leaves on the side it came in from.
    if (latestShow.fromRight)
        return {screen.width + width(), inPosition().y};
    return {inPosition().x, screen.y - 0.1 * screen.height};
}

void CurrencyWidget::show(const CurrencyWidgetShow& request) {
    // Must come first, since outPosition() below already depends on it.
    latestShow = request;
    if (request.lockButton)
        deactivate();
    else
        activate();
    // Picture and colour fall back to the defaults with each request, so nothing from an earlier
    // show lingers.
    icon.setPicture(toolkit.frame(request.replacement.value_or(defaultIcon)));
    background.setFillColor(request.color.value_or(toolkit.theme.menuDarkColor()));
    toFront();

    // Given a height, it glides on from where it is, so that a row of stars in a run does not make it flicker.
    if (!request.y)
        moveTo(outPosition());
    // A request's x counts only together with a y.
    const Point goal = request.y ? Point{request.x.value_or(inPosition().x), *request.y} : inPosition();
    slide(goal, request.time, request.delay, Ease::outQuad);
}

void CurrencyWidget::hide(const CurrencyWidgetHide& request) {
    // Both coordinates are needed here; with only one of them it leaves by its usual way out.
    const Point goal = request.x && request.y ? Point{*request.x, *request.y} : outPosition();
    slide(goal, request.time, request.delay, Ease::inQuad);
}

void CurrencyWidget::slide(Point goal, double time, double delay, Ease ease) {
    // Ends a slide that is still under way, or else a show that follows closely on a hide would
    // have two transitions pulling at the same position.
    scope.cancelTransitions(*this);
    scope.transition(*this, {.x = goal.x, .y = goal.y, .time = time, .delay = delay, .ease = ease});
}

void CurrencyWidget::animateUpdate(const AnimateUpdateCurrency& update) {
    events.dispatch(eventTypePlayGoldCollectedSound, {.amount = update.value});
    // Noted before countTo(), which may find nothing to count and settle the debt at once. The
    // `or` keeps an older debt when this update asks for no unlocking.
    owesUnlock = owesUnlock || update.unlockButtons;
    countTo(currencyAmount + update.value, update.duration.value_or(properties::currencyUpdateAnimationTime));
}

// Without a duration it jumps.
void CurrencyWidget::countTo(int amount, std::optional<double> duration) {
    // Holds the goal and not the figure on show, so updates in quick succession add up: 100 with
    // 20 and then 30 ends at 150, even if the second arrives in mid-count.
    currencyAmount = amount;
    number.setText({.value = static_cast<double>(amount),
                    .isTargetValue = true,
                    .duration = duration.value_or(0),
                    .instant = !duration,
                    .onComplete = [this] { onCountEnded(); }});
    // Covers a jump and any other case in which no count is running now. If `onComplete` has run
    // as well, this second call finds the debt already cleared.
    if (!number.isCounting())
        onCountEnded();
}

// The buttons are owed by the counter, not by one count, which may be replaced or never start.
void CurrencyWidget::onCountEnded() {
    // While a newer count is running, the test stops before the exchange, so the debt stays for
    // that count to settle.
    if (!number.isCounting() && std::exchange(owesUnlock, false))
        toolkit.switchButtons(true);
}

void CurrencyWidget::onPressed() {
    // The options are copied at the press, so a show request that arrives before the shop opens
    // does not change them.
    const Callback openShop = scope.guard(
        [this, options = PopupOptions{latestShow.closeCallback, latestShow.fromMainMenu}] { openStarsShop(options); });
    if (latestShow.fromMainMenu) {
        // Or else another button could be pressed while the menu is still on its way out.
        toolkit.switchButtons(false);
        events.dispatch(eventTypeMenuMoveOut, {.callback = openShop});
    } else {
        // Here the shop opens only when `beforeShowCallback` is set and calls the function it is
        // handed.
        callIfSet(latestShow.beforeShowCallback, openShop);
    }
}

} // namespace tombrelle
