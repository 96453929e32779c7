/*
 * Changes the star balance for a collected star or a paid revive, then plays a sound and shows the
 * counter for a moment. Both paths take the same two steps, the balance first, so the new total is
 * announced before the counter slides in.
 */
#include "gameplay/board/run_stars.hpp"

#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/gameplay.hpp"
#include "core/properties/revive.hpp"
#include "core/state/flags.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr double counterSlideTime = 250;
constexpr double counterStayTime = 1000;
constexpr double counterDistanceFromTop = 40;

static_assert(counterStayTime <= properties::boardGameOverFallTime, "the last flash must not hide the menu's counter");

} // namespace

RunStars::RunStars(const BoardContext& context)
    : context(context), events(context.toolkit.engine.events), scope(context.toolkit.engine) {
    scope.listen(eventTypeCurrencyCollected, [this] { currencyCollected(); });
}

void RunStars::payForRevive() {
    // The balance is not checked here, so the caller has to make sure that the stars suffice.
    changeBalance(-properties::starsReviveCost);
    chimeAndFlash();
}

void RunStars::currencyCollected() {
    changeBalance(context.player.getValue(keys::doubleStars) ? 2 : 1);
    // Counts stars picked up, not the gain in balance: with doubled stars the balance grows by 2
    // and this still says 1.
    events.dispatch(eventTypeStarsEarned, {.value = 1});
    chimeAndFlash();
}

void RunStars::changeBalance(int amount) {
    // Not written to disk here. The flush that ends a run takes it along.
    context.player.setIncrValue(keys::currencyCounter, amount, doNotWriteToFile);
    events.dispatch(eventTypeStarsCountChanged,
                    {.value = context.player.getValue(keys::currencyCounter), .gameplay = true});
}

void RunStars::chimeAndFlash() {
    if (context.runFlags.starsEeverywhereee) {
        // Raised before it is sent, so the variants run 1, 2, 3 until a chime outside the starfest
        // sets the count back to 0.
        events.dispatch(eventTypeSoundStarfestJump, {.variant = ++jumpsDuringStarfest, .pitch = 1});
    } else {
        events.dispatch(eventTypeSoundCollect, {.pitch = 1});
        jumpsDuringStarfest = 0;
    }

    const double fromTop = context.challengeFlags.challengeCompletedWidgetInGame
                               ? properties::challengeCompleteWidgetHeight
                               : counterDistanceFromTop;
    events.dispatch(currencyWidgetShow, {.time = counterSlideTime,
                                         .replacement = "icon-star.png",
                                         .color = Color::white(),
                                         .y = context.toolkit.screen.y + fromTop});
    // A new flash restarts the stay. With stars at 0 and 600 the counter hides at 1600, where the
    // first timer would have hidden it at 1000.
    counterHide.cancel();
    counterHide =
        scope.after(counterStayTime, [this] { events.dispatch(currencyWidgetHide, {.time = counterSlideTime}); });
}

} // namespace tombrelle
