/*
 * Adds stars to the profile, announces the new balance and has it written; grantStars() also sets
 * off the counter.
 */
#include "presentation/stars/star_grants.hpp"

#include "core/events/stars_events.hpp"
#include "core/profile/player.hpp"

namespace tombrelle {

void creditStars(Dispatcher& events, Player& player, int amount, Saving saving) {
    // Mutes the counter during the announcement. Otherwise it would take over the new balance and
    // then add the amount again: 100 and a grant of 20 would show 140.
    events.dispatch(eventTypeSetCurrencyListener, {.state = false});
    player.setIncrValue(keys::currencyCounter, amount, doNotWriteToFile);
    events.dispatch(eventTypeStarsCountChanged, {.value = player.getValue(keys::currencyCounter), .last = true});
    events.dispatch(eventTypeSetCurrencyListener, {.state = true});
    if (saving == Saving::waitForDisk)
        player.store();
    else
        player.flush();
}

void grantStars(Dispatcher& events, Player& player, int amount) {
    creditStars(events, player, amount);
    events.dispatch(eventTypeAnimateUpdateCurrency, {.value = amount});
}

} // namespace tombrelle
