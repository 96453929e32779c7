/*
 * Turns the game's ad requests into calls on the ad network's client, and the client's events into
 * answers. A request for an interstitial or a video is parked in a pending slot; the event that
 * ends the ad, or the lack of an ad, empties the slot and sends the callback. The two kinds keep
 * separate slots and ready flags, and only the client's events raise those flags. Without a client
 * the four request listeners still exist, but they show nothing.
 */
#include "services/ads/network_ads.hpp"

#include "core/profile/player.hpp"
#include "core/properties/services.hpp"
#include "presentation/buttons/disc_button.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

namespace {

constexpr double firstInterstitialDelay = 5000;
constexpr double fetchDelay = 1000;
constexpr double fakeButtonDelay = 2000;
constexpr Point fakeButtonOffset{0, -60};

} // namespace

// The request listeners do not depend on the client, so a game without ads still gets its
// callbacks and can go on.
NetworkAds::NetworkAds(const Needs& needs)
    : needs(needs), client(needs.client), events(needs.toolkit.engine.events), scope(needs.toolkit.engine) {
    scope.listen(eventTypeShowInterstitial, [this](const ShowInterstitial& request) { showInterstitial(request); });
    scope.listen(eventTypeWatchVideoForReward, [this](const WatchVideoForReward& request) { showVideo(request); });
    scope.listen(eventTypeShowBanner, [this] { showBanner(); });
    scope.listen(eventTypeHideBanner, [this] { hideBanner(); });
    if (client)
        startClient();
}

// The client measures in pixels: a banner of 100 pixels on a screen with 2 pixels per unit is 50
// units high.
double NetworkAds::getBannerHeight() const {
    return client ? client->bannerHeight() / needs.toolkit.screen.pixelsPerUnit : 0;
}

// Called only when there is a client, which is why the callbacks set up here use it unchecked.
void NetworkAds::startClient() {
    client->start(settingOr(needs.settings.HEYZAP_PUBLISHER_ID, properties::placeholderPublisherId),
                  scope.guard([this](const AdEvent& event) { onAdEvent(event); }));
    client->fetch(AdType::incentivized);
    scope.after(firstInterstitialDelay, [this] { fetchInterstitialIfNeeded(); });
    scope.listen(eventTypeShowHeyzapConsole, [this] { client->showTestConsole(); });
    needs.http.watchReachability(scope.guard([this](bool isReachable) { onNetworkStatus(isReachable); }));
}

void NetworkAds::onAdEvent(const AdEvent& event) {
    if (event.provider != AdNetwork::providerName)
        return;
    if (event.adType == AdType::interstitial)
        onInterstitialEvent(event);
    else
        onVideoEvent(event);
}

// Only the change from unreachable to reachable counts. As networkUp starts out false, a first
// report of a working network counts too. With a video in hand nothing is fetched.
void NetworkAds::onNetworkStatus(bool isReachable) {
    const bool wasUp = std::exchange(networkUp, isReachable);
    if (isReachable && !wasUp && !videoReady)
        fetchSoon(AdType::incentivized);
}

void NetworkAds::fetchSoon(AdType type) {
    scope.after(fetchDelay, [this, type] { client->fetch(type); });
}

void NetworkAds::showInterstitial(const ShowInterstitial& request) {
    pendingInterstitial = request;
    // Without a client this flag stays false, so the null pointer is never reached and the game
    // goes on at once.
    if (!interstitialReady) {
        progressFurther();
        return;
    }
    needs.system.setDefaultSystemUiVisibility();
    client->show(AdType::interstitial);
    interstitialLastShown = needs.clock.now();
    showFakePlayButton();
}

void NetworkAds::onInterstitialEvent(const AdEvent& event) {
    switch (event.response) {
    // A failed fetch does not undo an earlier success: an interstitial already in hand stays
    // ready.
    case AdResponse::fetch: interstitialReady = interstitialReady || !event.isError; break;
    case AdResponse::show:
    case AdResponse::fetchFailed: interstitialReady = false; break;
    case AdResponse::click:
    case AdResponse::hide:
    case AdResponse::failedShow:
        // A click followed by a hide comes through here twice. The second time the slot is empty,
        // so the game is not told to go on again.
        interstitialReady = false;
        fetchInterstitialIfNeeded();
        progressFurther();
        break;
    case AdResponse::incentivizedIncomplete:
    case AdResponse::incentivizedComplete: break;
    }
}

void NetworkAds::fetchInterstitialIfNeeded() {
    if (!interstitialReady)
        fetchSoon(AdType::interstitial);
}

// On Android an ad can vanish without a word. The player then finds what looks like the start button, and goes on.
void NetworkAds::showFakePlayButton() {
    if (!needs.device.isAndroid())
        return;
    fakeButtonTimer.cancel();
    // progressFurther cancels this timer, so the button appears only if no closing event came
    // within fakeButtonDelay.
    fakeButtonTimer = scope.after(fakeButtonDelay, [this] {
        Toolkit& toolkit = needs.toolkit;
        toolkit.switchButtons(true);
        auto& button = toolkit.engine.stage.add<DiscButton>(
            toolkit, 1,
            ButtonOptions{
                .name = "startButton", .callback = scope.guard([this] { progressFurther(); }), .notFront = true});
        button.setDiameter(properties::startButtonDinension);
        toolkit.addImage(button.image, "icon-play.png", {.x = 11, .color = properties::defaultDarkColor});
        button.moveTo(toolkit.screen.center + fakeButtonOffset);
        // An earlier button has to leave the stage before its handle is overwritten, or nothing
        // here could remove it any more.
        fakeButton.remove();
        fakeButton = button;
    });
}

void NetworkAds::progressFurther() {
    fakeButtonTimer.cancel();
    fakeButton.remove();
    // The slot is emptied before the callback is sent, so a new request made from inside the
    // callback is not wiped out, and a later call finds nothing to send.
    if (const auto request = std::exchange(pendingInterstitial, std::nullopt))
        request->callback.send(events, {.endGame = request->endGame});
}

void NetworkAds::showVideo(const WatchVideoForReward& request) {
    pendingVideo = request;
    if (isIncentivizedAvailable())
        client->show(AdType::incentivized);
    else
        answerVideo(true);
}

void NetworkAds::onVideoEvent(const AdEvent& event) {
    switch (event.response) {
    case AdResponse::fetch:
        // The flag only spares a fetch when the network comes back. Whether a video can be shown
        // is asked of the client itself.
        videoReady = videoReady || !event.isError;
        if (!event.isError)
            events.dispatch(eventTypeVideoReady);
        break;
    case AdResponse::show:
    case AdResponse::fetchFailed: videoReady = false; break;
    case AdResponse::failedShow:
        videoReady = false;
        answerVideo(true);
        client->fetch(AdType::incentivized);
        break;
    case AdResponse::incentivizedIncomplete:
    case AdResponse::incentivizedComplete:
        videoReady = false;
        client->fetch(AdType::incentivized);
        // A video seen to its end answers with failed = false, one broken off with failed = true.
        // The next fetch has been asked for by then.
        answerVideo(event.response == AdResponse::incentivizedIncomplete);
        break;
    case AdResponse::click:
    case AdResponse::hide: break;
    }
}

void NetworkAds::answerVideo(bool failed) {
    if (const auto request = std::exchange(pendingVideo, std::nullopt))
        request->callback.send(events, {.failed = failed});
}

// A request may have been on its way while the player paid, so this is the place that asks whether ads are on.
void NetworkAds::showBanner() {
    // A second request while a banner is up does nothing. hasBanner also vouches for the client
    // used below.
    if (bannerShown || !hasBanner() || !needs.player.adsAreEnabled())
        return;
    bannerShown = true;
    // Only the ad network's own plug-in would send this.
    scope.listen(heyzapBannerLoaded, [this] {
        bannerShown = true;
        scope.after(1, [this] { scope.unlisten(heyzapBannerLoaded); });
    });
    const BuildSettings& settings = needs.settings;
    // Picked on every platform but handed over on iOS alone; elsewhere the client gets no ids.
    const std::string& placement =
        needs.device.model == "iPad" ? settings.IOS_FACEBOOK_BANNER_IPAD : settings.IOS_FACEBOOK_BANNER_IPHONE;
    if (needs.device.isIOS())
        client->showBanner(BannerIds{settings.IOS_ADMOB_BANNER, placement});
    else
        client->showBanner(std::nullopt);
}

void NetworkAds::hideBanner() {
    if (!hasBanner())
        return;
    client->hideBanner();
    bannerShown = false;
}

} // namespace tombrelle
