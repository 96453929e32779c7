// The ads of the desktop simulator: always available, drawn by the game itself, and every video counts as watched.
#pragma once

#include "core/events/ad_events.hpp"
#include "platform/dialogs.hpp"
#include "services/ads/ads.hpp"
#include "services/simulator/test_pictures.hpp"

namespace tombrelle {

class Player;

class AdsSimulator : public Ads {
public:
    AdsSimulator(TestPictures pictures, Dialogs& dialogs, const Player& player);

    bool isInterstitialAvailable() const override;
    bool isIncentivizedAvailable() const override;

private:
    void showInterstitial(const ShowInterstitial& request);
    void showVideo(const WatchVideoForReward& request);
    void showOverlay(TestPicture picture, double closeDelay, Callback onClose);

    void showBanner();
    void hideBanner();
    void putBannerAside();
    void bringBannerBack();
    void stayOnTop();

    TestPictures pictures;
    Engine& engine;
    Dialogs& dialogs;
    const Player& player;
    Handle<Actor> overlay;
    Handle<Actor> banner;
    bool bannerShown = false;
    Scope scope;
};

} // namespace tombrelle
