/*
 * Creates the stars counter and ties two events to it and to the shop: one recolours the counter,
 * the other opens the shop.
 */
#include "presentation/stars/status_bar.hpp"

#include "core/events/menu_events.hpp"
#include "core/profile/player.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

StatusBar::StatusBar(Toolkit& toolkit, const Player& player, const OpenStarsShop& openStarsShop)
    : counter(toolkit.engine.stage.add<CurrencyWidget>(toolkit, player.getValue(keys::currencyCounter), openStarsShop)),
      scope(toolkit.engine) {
    scope.listen(eventTypeRecolorChallengeWidget, [this] { counter->changeColor(); });
    // Captures a copy, because the parameter is only a reference and the listener outlasts the
    // constructor.
    scope.listen(showIAPScreen, [openStarsShop](const ShowIAPScreen& request) {
        openStarsShop({.closeCallback = request.closeCallback});
    });
}

} // namespace tombrelle
