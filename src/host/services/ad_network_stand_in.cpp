/*
 * Acts out an ad network with timers and dialogs on the overlay engine. A fetch stocks one ad of
 * its type after a delay; showing uses up that stock and opens a dialog whose answer decides the
 * events that follow. Results go through one function that logs them and passes them to the
 * listener given at the start. Outcomes set in the context can make an ad unavailable, make it
 * fail or settle how a video ends.
 */
#include "host/services/ad_network_stand_in.hpp"

#include "engine/display/image.hpp"
#include "host/services/test_ad.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tombrelle {

namespace {

// The number of the interstitial's second button, "Click the ad". It must change if the order of
// the buttons does.
constexpr int visitButton = 2;

// No button has this number, so it tells that the video ran to its end.
constexpr int videoEnded = -1;

// Ad networks serve banners of a fixed size in points: 320 by 50 on a phone and 728 by 90 on a tablet, which is about
// 768 points across where a phone is about 360. The game keeps a little more room than that free for them.
Size bannerPixels(const Device& device) {
    const bool isTablet = device.model == "iPad";
    const Size points = isTablet ? Size{728, 90} : Size{320, 50};
    // A phone 1080 pixels wide has 3 pixels to the point, so its banner is 960 by 150. A tablet
    // 1536 wide has 2, which gives 1456 by 180.
    const double pixelsPerPoint = device.pixelWidth / (isTablet ? 768.0 : 360.0);
    return {points.width * pixelsPerPoint, points.height * pixelsPerPoint};
}

const char* nameOf(AdType type) {
    return type == AdType::interstitial ? "interstitial" : "incentivized";
}

const char* nameOf(AdResponse response) {
    // The response's number is the index, so the names must stand in the order of the enumerators.
    // A number past the end makes at() throw.
    constexpr std::array names{"ON_AD_SHOW",
                               "ON_AD_CLICK",
                               "ON_AD_HIDE",
                               "ON_AD_FETCH",
                               "ON_AD_FETCH_FAILED",
                               "ON_AD_FAILED_SHOW",
                               "ON_INCENTIVIZED_AD_INCOMPLETE",
                               "ON_INCENTIVIZED_AD_COMPLETE"};
    return names.at(static_cast<std::size_t>(response));
}

} // namespace

void AdNetworkStandIn::start(const std::string&, std::function<void(const AdEvent&)> newListener) {
    context.log.record("ads", "start");
    listener = std::move(newListener);
}

void AdNetworkStandIn::fetch(AdType type) {
    context.log.record("ads", "fetch", {{"adType", nameOf(type)}});
    Stock& stock = stockOf(type);
    // A new fetch replaces the one under way, or a pending retry, and its delay starts afresh.
    stock.fetching.cancel();
    stock.fetching = scope.after(fetchTime, [this, type] { finishFetch(type, false); });
}

// Like a real network, it goes on trying by itself after a failure.
void AdNetworkStandIn::finishFetch(AdType type, bool isRetry) {
    Stock& stock = stockOf(type);
    // While the type is sold out, the failure is told once and the retries go on silently every
    // fetchTime. The first one to find it on sale again tells of a fetch.
    stock.fetched = !isSoldOut(type);
    if (stock.fetched) {
        tell(type, AdResponse::fetch);
        return;
    }
    // The retry is set up before the listener hears of the failure, so a fetch that the listener
    // makes in answer cancels this timer instead of being overwritten by it.
    stock.fetching = scope.after(fetchTime, [this, type] { finishFetch(type, true); });
    if (!isRetry)
        tell(type, AdResponse::fetchFailed);
}

bool AdNetworkStandIn::isSoldOut(AdType type) const {
    return type == AdType::interstitial ? context.outcomes.interstitial == InterstitialOutcome::unavailable
                                        : context.outcomes.video == VideoOutcome::unavailable;
}

bool AdNetworkStandIn::isAvailable(AdType type) const {
    // Sold out is checked again here, so an outcome set after the fetch takes effect at once.
    return (type == AdType::interstitial ? interstitials : videos).fetched && !isSoldOut(type);
}

void AdNetworkStandIn::show(AdType type) {
    context.log.record("ads", "show", {{"adType", nameOf(type)}});
    // Read before the stock is cleared, since afterwards it would be false every time. The stock
    // is used up even when the show fails, so another ad needs another fetch.
    const bool wasAvailable = isAvailable(type);
    stockOf(type).fetched = false;
    scope.after(0, [this, type, wasAvailable] {
        if (!wasAvailable)
            tell(type, AdResponse::failedShow);
        else if (type == AdType::interstitial)
            showInterstitial();
        else
            showVideo();
    });
}

void AdNetworkStandIn::showInterstitial() {
    const std::optional<InterstitialOutcome> order = take(context.outcomes.interstitial);
    if (order == InterstitialOutcome::failed) {
        tell(AdType::interstitial, AdResponse::failedShow);
        return;
    }
    Dialog ad = testAdDialog(context.overlay, "Test interstitial", "interstitial.jpg");
    ad.buttons = {"Close", "Click the ad"};
    // The click button gives a click and then a hide; another answer gives the hide alone.
    ad.onAnswer = scope.guard([this](int button) {
        if (button == visitButton)
            tell(AdType::interstitial, AdResponse::click);
        tell(AdType::interstitial, AdResponse::hide);
    });
    if (order)
        ad.timeout = {StandInContext::orderedDialogTime};
    context.dialogs.show(std::move(ad));
    tell(AdType::interstitial, AdResponse::show);
}

void AdNetworkStandIn::showVideo() {
    const std::optional<VideoOutcome> order = take(context.outcomes.video);
    if (order == VideoOutcome::failed) {
        tell(AdType::incentivized, AdResponse::failedShow);
        return;
    }
    const double length = order ? StandInContext::orderedDialogTime : videoLength;
    Dialog ad = testAdDialog(context.overlay, "Test video", "rewarded.jpg", length);
    ad.text = "Watch it to the end for the reward.";
    ad.buttons = {"Leave early"};
    // Running out of time answers with videoEnded, which is how a full viewing differs from the
    // "Leave early" button.
    ad.timeout = {length, videoEnded};
    ad.onAnswer = scope.guard([this, order](int button) {
        // An ordered outcome overrules the button: a video ordered as complete earns the reward
        // even if it is left early. Without an order, only reaching the end does.
        const bool isComplete = order ? order == VideoOutcome::complete : button == videoEnded;
        // The result is told before the hide, so the listener knows about the reward by the time
        // the ad is gone.
        tell(AdType::incentivized, isComplete ? AdResponse::incentivizedComplete : AdResponse::incentivizedIncomplete);
        tell(AdType::incentivized, AdResponse::hide);
    });
    context.dialogs.show(std::move(ad));
    tell(AdType::incentivized, AdResponse::show);
}

void AdNetworkStandIn::tell(AdType type, AdResponse response) {
    context.log.record("ads", "response", {{"adType", nameOf(type)}, {"response", nameOf(response)}});
    // A video left early is an ordinary result and not an error.
    const bool isError = response == AdResponse::fetchFailed || response == AdResponse::failedShow;
    callIfSet(listener, AdEvent{providerName, type, response, isError});
}

void AdNetworkStandIn::showBanner(const std::optional<BannerIds>& ids) {
    context.log.record("ads", "showBanner",
                       ids ? nlohmann::json{{"unit", ids->unit}, {"placement", ids->placement}}
                           : nlohmann::json::object());
    Engine& overlay = context.overlay;
    const Size pixels = bannerPixels(context.device);
    // The overlay measures in units: 960 pixels at 2 pixels to the unit are 480 units.
    const Size size{pixels.width / overlay.screen.pixelsPerUnit, pixels.height / overlay.screen.pixelsPerUnit};
    // Takes away the banner of an earlier call, so that a repeated one does not stack them.
    banner.remove();
    banner = overlay.stage.add<Image>(overlay.pictures.load("graphics/testAds/banner.jpg"), size);
    // The position is the banner's centre, so half its height keeps its edge on the screen's.
    banner->moveTo({overlay.screen.center.x, overlay.screen.bounds().yMax - size.height / 2});
    banner->toBack();
}

void AdNetworkStandIn::hideBanner() {
    context.log.record("ads", "hideBanner");
    banner.remove();
}

// In device pixels, unlike the image's size in overlay units, and the same whether or not a banner
// is shown.
double AdNetworkStandIn::bannerHeight() const {
    return bannerPixels(context.device).height;
}

void AdNetworkStandIn::showTestConsole() {
    context.log.record("ads", "showTestConsole");
    const auto stateOf = [this](AdType type) { return isAvailable(type) ? "ready" : "not fetched"; };
    context.dialogs.show({.title = "Ad test console",
                          .text = fmt::format("Interstitial: {}\nVideo: {}\nBanner: {}", stateOf(AdType::interstitial),
                                              stateOf(AdType::incentivized), banner ? "shown" : "hidden"),
                          .buttons = {"Close"}});
}

} // namespace tombrelle
