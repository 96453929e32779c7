/*
 * Fills a shop screen with one row per power-up and handles what the rows report. A row raises the
 * level itself, then calls payForUpgrade() to take the stars, or calls offerStars() instead when
 * there are too few. Challenges are checked on showing and after hiding, and only while the flag
 * asks for it.
 */
#include "collection/powerups/powerups_screen.hpp"

#include "collection/powerups/powerup_button.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/language/texts.hpp"
#include "core/profile/player.hpp"
#include "core/properties/shops.hpp"

namespace tombrelle {

PowerupsScreen::PowerupsScreen(const PowerupsScreenNeeds& all, PopupOptions options)
    : ShopScreen(all.shop, std::move(options),
                 {.title = texts::menuPowerupsText,
                  .titleSize = 68,
                  .rowHeight = properties::powerupButtonRowHeight,
                  .rowsOffset = -10}),
      challengeFlags(all.challengeFlags), alerts(all.alerts), openStarsShop(all.openStarsShop) {
    // A power-up added without a row for it stops the build.
    static_assert(powerupCount == rowCount);
    const PowerupButton::Callbacks callbacks{.upgradeCallback = [this](int price) { payForUpgrade(price); },
                                             .onShortOfStars = [this] { offerStars(); }};
    for (const PowerupDefinition& powerup : needs.player.powerups.powerupsData)
        addRow<PowerupButton>(needs.player, powerup, callbacks);

    addVideoButton({.placement = "PowerupsScreen", .announcesBalance = true, .isOfUse = [this] {
                        return !needs.player.canAffordMostExpensivePowerup();
                    }});
    // 360 calls fill one fullHueChangeTimer: a value of 36000 would give a call every 100.
    scope.every(properties::fullHueChangeTimer / 360, [this] { animateUIHue(); });
}

CurrencyWidgetShow PowerupsScreen::counterOptions() {
    // The counter and offerStars() both leave this screen by handOver() and return by comeBack().
    return {.beforeShowCallback = scope.guard([this](Callback openShop) { handOver(std::move(openShop)); }),
            .closeCallback = comeBack()};
}

void PowerupsScreen::onShown(const Callback& showCallback) {
    checkChallenge();
    ShopScreen::onShown(showCallback);
}

// After the closed callback, and before the menu or the statistics screen comes back.
void PowerupsScreen::afterHideCallback() {
    checkChallenge();
}

// The counter switches the buttons on again when it has counted down.
void PowerupsScreen::payForUpgrade(int price) {
    // The listener stays off until the new balance has been announced below, so whatever is
    // dispatched in between meets it switched off.
    events.dispatch(eventTypeSetCurrencyListener, {.state = false});
    events.dispatch(eventTypeAnimateUpdateCurrency, {.value = -price, .unlockButtons = true});
    events.dispatch(eventTypeUnlockPowerUp);

    needs.player.setIncrValue(keys::currencyCounter, -price);
    const int balance = needs.player.getValue(keys::currencyCounter);
    // Judged by what is left after paying: with 500 stars and a price of 300, the 200 are
    // compared.
    if (balance < properties::currencyCharacterUnlockAmount)
        events.dispatch(characterBoughtNotEnoughCurrency);
    events.dispatch(eventTypeStarsCountChanged, {.value = balance});
    events.dispatch(eventTypeSetCurrencyListener, {.state = true});
    needs.player.store(); // the new level and its price, in one write before the next frame
}

void PowerupsScreen::offerStars() {
    alerts.offerStars(scope.guard([this] { handOver([this] { openStarsShop({.closeCallback = comeBack()}); }); }));
}

// An upgrade may have completed the current challenge.
void PowerupsScreen::checkChallenge() {
    if (!challengeFlags.regenerateChallengesBar)
        return;
    events.dispatch(eventTypeCheckChallenge);
    events.dispatch(eventTypeGenerateChallengeBar);
    // Without this the check after hiding would dispatch both events again for the same upgrade.
    challengeFlags.regenerateChallengesBar = false;
}

} // namespace tombrelle
