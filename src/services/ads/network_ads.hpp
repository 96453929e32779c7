// Serves the game's ad requests from the ad network, and keeps an interstitial and a video fetched for them.
#pragma once

#include "core/build_settings.hpp"
#include "core/events/ad_events.hpp"
#include "engine/display/group.hpp"
#include "engine/loop/scope.hpp"
#include "platform/ad_network.hpp"
#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/system.hpp"
#include "platform/wall_clock.hpp"
#include "services/ads/ads.hpp"

namespace tombrelle {

class Player;
class Toolkit;

// The listeners and timers capture `this`, so the object must stay where it was built.
class NetworkAds : public Ads {
public:
    // Holds references, apart from the client pointer, so what they name must outlive the
    // NetworkAds.
    struct Needs {
        Toolkit& toolkit;
        AdNetwork* client; // without one, nothing is available and every request is answered at once
        Http& http;
        const Device& device;
        System& system;
        const WallClock& clock;
        const BuildSettings& settings;
        const Player& player;
    };

    explicit NetworkAds(const Needs& needs);

    bool isInterstitialAvailable() const override { return isAvailable(AdType::interstitial); }
    bool isIncentivizedAvailable() const override { return isAvailable(AdType::incentivized); }

    // In content units.
    double getBannerHeight() const;

    // Empty until the first interstitial is shown; set when the client is told to show one, not
    // when it closes.
    std::optional<UnixSeconds> interstitialLastShown;

private:
    bool isAvailable(AdType type) const { return client && client->isAvailable(type); }

    void startClient();
    void onAdEvent(const AdEvent& event);
    void onNetworkStatus(bool isReachable);
    void fetchSoon(AdType type);

    void showInterstitial(const ShowInterstitial& request);
    void onInterstitialEvent(const AdEvent& event);
    void fetchInterstitialIfNeeded();
    void showFakePlayButton();
    void progressFurther();

    void showVideo(const WatchVideoForReward& request);
    void onVideoEvent(const AdEvent& event);
    void answerVideo(bool failed);

    void showBanner();
    void hideBanner();
    // True only with a client, so code behind this check may use the pointer.
    bool hasBanner() const { return client && (needs.device.isIOS() || needs.device.isAndroid()); }

    Needs needs;
    AdNetwork* client;
    Dispatcher& events;

    // Raised by a fetch that succeeded, and lowered once the ad is shown or fails.
    bool interstitialReady = false;
    bool videoReady = false;
    bool bannerShown = false;
    bool networkUp = false;
    // At most one request of each kind waits for its answer; empty means nobody is waiting.
    std::optional<ShowInterstitial> pendingInterstitial;
    std::optional<WatchVideoForReward> pendingVideo;
    Timer fakeButtonTimer;
    Handle<Group> fakeButton;
    // Declared last and so destroyed first, while the members its callbacks use still exist.
    Scope scope;
};

} // namespace tombrelle
