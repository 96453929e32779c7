/*
 * Steers the publisher's ad with the shared flags for shown and closed, and the banner with
 * events. checkMoxbury polls until the ad can show, and the closed or failed event then leads to
 * endPublisherAd, which tells the owner. atRunStart and afterRun fit the banner around a run, and
 * the former also counts down the games left for the ad.
 */
#include "menu/prompts/menu_ads.hpp"

#include "core/events/ad_events.hpp"
#include "core/properties/menu.hpp"
#include "menu/menu_needs.hpp"

namespace tombrelle {

MenuAds::MenuAds(const MenuNeeds& needs, Callback onPublisherAdGone)
    : needs(needs), onPublisherAdGone(std::move(onPublisherAdGone)), flags(needs.serviceFlags),
      events(needs.toolkit.engine.events), scope(needs.toolkit.engine) {
    scope.listen(moxburyAdClosedEvent, [this] {
        if (!this->needs.device.isAndroid())
            showBanner();
        endPublisherAd();
    });
    scope.listen(moxburyAdFailedEvent, [this] {
        // A failure reported while no ad is marked as shown changes nothing, so polling can go on.
        if (flags.moxburyAddShown)
            endPublisherAd();
    });
}

void MenuAds::checkMoxbury() {
    // Cancels a pending timer first, so that two polls don't run side by side.
    stopPolling();
    if (!needs.player.adsAreEnabled()) {
        events.dispatch(eventTypeHideBanner);
        return;
    }
    if (flags.moxburyAddShown || flags.moxburyAdsClosed || flags.gamesUntilMoxburyAdDisabled <= 0 ||
        !tutorialCompleted())
        return;
    if (!needs.links.isMoxburyAdAvailable() || !needs.menuFlags.mainMenuShown) {
        // The whole check runs again after half a second, so polling also ends if ads are switched
        // off meanwhile.
        poll = scope.after(500, [this] { checkMoxbury(); });
        return;
    }
    events.dispatch(eventTypeHideBanner);
    // Set before the call, so that a failure reported during it isn't ignored by the listener.
    flags.moxburyAddShown = true;
    needs.links.showMoxburiAd();
}

void MenuAds::endPublisherAd() {
    flags.moxburyAddShown = false;
    flags.moxburyAdsClosed = true;
    onPublisherAdGone();
}

void MenuAds::atRunStart() {
    // Android's bridge may never tell us that its ad was closed.
    if (needs.device.isAndroid() && std::exchange(flags.moxburyAddShown, false))
        flags.moxburyAdsClosed = true;

    const bool publisherIsDone =
        (flags.moxburyAdsClosed && !flags.moxburyAddShown) || flags.gamesUntilMoxburyAdDisabled == 0;
    if ((needs.device.isAndroid() && !properties::enableAdsDuringGameplayOnAndroid) || !tutorialCompleted())
        events.dispatch(eventTypeHideBanner);
    else if (publisherIsDone)
        scope.after(2000, [this] { showBanner(); });

    // Lowered after the test above: with 1 left, this start still holds the banner back, and the
    // next one finds 0.
    if (flags.gamesUntilMoxburyAdDisabled > 0)
        --flags.gamesUntilMoxburyAdDisabled;
}

void MenuAds::afterRun() {
    if (needs.device.isAndroid() && !properties::enableAdsDuringGameplayOnAndroid &&
        flags.gamesUntilMoxburyAdDisabled == 0 && tutorialCompleted())
        showBanner();
}

void MenuAds::showBanner() {
    if (needs.player.adsAreEnabled())
        events.dispatch(eventTypeShowBanner);
}

bool MenuAds::tutorialCompleted() const {
    return needs.player.getValue(keys::tutorialCompleted);
}

} // namespace tombrelle
