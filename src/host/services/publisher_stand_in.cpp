/*
 * Plays the publisher's ads with a test dialog and reports failure and closing as events to the
 * game. Loading sets isLoaded after a delay, the availability check may still withdraw the ad, and
 * showing uses it up.
 */
#include "host/services/publisher_stand_in.hpp"

#include "core/events/ad_events.hpp"
#include "host/services/test_ad.hpp"

namespace tombrelle {

bool PublisherStandIn::loadMoxburyAd() {
    context.log.record("publisher", "loadMoxburyAd");
    scope.after(loadTime, [this] { isLoaded = !failIfDue(); });
    return true;
}

bool PublisherStandIn::isMoxburyAdAvailable() {
    // An order to fail that is given after loading still takes effect here. With no ad loaded
    // failIfDue() is not reached, so the order is kept and no event is sent.
    isLoaded = isLoaded && !failIfDue();
    return isLoaded;
}

// An ad fails before the game shows it, since from then on the game waits for nothing but its close.
bool PublisherStandIn::failIfDue() {
    if (context.outcomes.publisherAd == PublisherAdOutcome::failed)
        context.outcomes.publisherAd.reset();
    else if (context.device.system != OperatingSystem::desktop)
        return false;
    // The delay of 0 sends the event from the loop, after the game's call has returned.
    scope.after(0, [this] { gameEvents.dispatch(moxburyAdFailedEvent); });
    return true;
}

bool PublisherStandIn::showMoxburiAd() {
    context.log.record("publisher", "showMoxburiAd");
    const auto reportClose = scope.guard([this](auto...) { gameEvents.dispatch(moxburyAdClosedEvent); });
    // Each load serves one showing. Without an ad the game still gets its close event, besides the
    // false.
    if (!std::exchange(isLoaded, false)) {
        scope.after(0, reportClose);
        return false;
    }
    Dialog ad = testAdDialog(context.overlay, "Publisher's test ad", "publisher.jpg");
    ad.buttons = {"Close"};
    ad.onAnswer = reportClose;
    // Any order still standing is used up here and makes the ad close by itself.
    if (take(context.outcomes.publisherAd))
        ad.timeout = {StandInContext::orderedDialogTime};
    context.dialogs.show(std::move(ad));
    return true;
}

bool PublisherStandIn::moxburyFacebookLike() {
    context.log.record("publisher", "moxburyFacebookLike");
    return pages.socialPluginOpen(SocialService::facebook, publisherPage);
}

} // namespace tombrelle
