#include "presentation/stars/star_grants.hpp"

#include "core/events/stars_events.hpp"
#include "core/profile/player.hpp"

namespace tombrelle {

void creditStars(Dispatcher& events, Player& player, int amount) {
    events.dispatch(eventTypeSetCurrencyListener, {.state = false});
    player.setIncrValue(keys::currencyCounter, amount, doNotWriteToFile);
    events.dispatch(eventTypeStarsCountChanged, {.value = player.getValue(keys::currencyCounter), .last = true});
    events.dispatch(eventTypeSetCurrencyListener, {.state = true});
    // Stars that the player has seen given are on disk before the next frame. They are given outside a run, where a
    // frame may wait for the disk.
    player.store();
}

void grantStars(Dispatcher& events, Player& player, int amount) {
    creditStars(events, player, amount);
    events.dispatch(eventTypeAnimateUpdateCurrency, {.value = amount});
}

} // namespace tombrelle
