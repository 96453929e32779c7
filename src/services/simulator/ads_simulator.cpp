/*
 * Draws fake ads on the engine's stage in answer to the ad events its scope listens to.
 * Interstitials and videos share one overlay routine and differ in picture, closing delay and what
 * happens on closing. The banner has its own actor, while bannerShown remembers through a
 * full-screen ad that the banner has to return. Both full-screen kinds therefore put the banner
 * aside first and bring it back once the close square is tapped.
 */
#include "services/simulator/ads_simulator.hpp"

#include "core/log.hpp"
#include "core/profile/player.hpp"
#include "core/properties/interface.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace tombrelle {

namespace {

constexpr TestPicture interstitialPicture{"interstitial.jpg", "adtest.jpg"};
constexpr TestPicture videoPicture{"rewarded.jpg", "adtest.jpg"};
constexpr TestPicture bannerPicture{"banner.jpg", "adbannertest.jpg"};

constexpr double noDelay = 1;
constexpr double videoLength = 1000;
constexpr double closeSquareSize = 48;
constexpr double closeSquareMargin = 10;
constexpr Color closeSquareColor = Color::grey(0.8).withAlpha(0.8);

// isHitTestable lets the rectangle catch touches over the whole size although it is not drawn.
void addInvisibleGround(Actor& ad, Size size) {
    auto& ground = ad.add<Rectangle>(size);
    ground.isVisible = false;
    ground.isHitTestable = true;
}

} // namespace

// The engine comes from the member, not from the moved parameter, so pictures must stay declared
// before engine.
AdsSimulator::AdsSimulator(TestPictures testPictures, Dialogs& dialogs, const Player& player)
    : pictures(std::move(testPictures)), engine(pictures.engine), dialogs(dialogs), player(player), scope(engine) {
    scope.listen(eventTypeShowInterstitial, [this](const ShowInterstitial& request) { showInterstitial(request); });
    scope.listen(eventTypeWatchVideoForReward, [this](const WatchVideoForReward& request) { showVideo(request); });
    scope.listen(eventTypeShowBanner, [this] { showBanner(); });
    scope.listen(eventTypeHideBanner, [this] { hideBanner(); });
    scope.listen(enterFrame, [this] { stayOnTop(); });
}

bool AdsSimulator::isInterstitialAvailable() const {
    log::debug("the simulator always has an interstitial");
    return true;
}

bool AdsSimulator::isIncentivizedAvailable() const {
    log::debug("the simulator always has a video");
    return true;
}

void AdsSimulator::showInterstitial(const ShowInterstitial& request) {
    putBannerAside();
    // The request is captured by value because the overlay closes long after the event's handler
    // has returned.
    showOverlay(interstitialPicture, noDelay, [this, request] {
        request.callback.send(engine.events, {.endGame = request.endGame});
        bringBannerBack();
    });
}

void AdsSimulator::showVideo(const WatchVideoForReward& request) {
    putBannerAside();
    showOverlay(videoPicture, videoLength, [this, request] {
        bringBannerBack();
        dialogs.setActivityIndicator(false);
        request.callback.send(engine.events, {});
    });
}

void AdsSimulator::showOverlay(TestPicture picture, double closeDelay, Callback onClose) {
    overlay.remove();
    auto& ad = engine.stage.add<Actor>(engine);
    overlay = ad;
    ad.name = "simulatorAd";
    ad.moveTo(engine.screen.center);

    const Size size = engine.screen.size();
    addInvisibleGround(ad, size);
    const auto swallow = [](const Touch&) { return true; };
    ad.scope.onTouch(ad, swallow);
    ad.scope.onTap(ad, swallow);
    pictures.addTo(ad, picture, size);

    auto& closeSquare = ad.add<Rectangle>(Size{closeSquareSize, closeSquareSize}, closeSquareColor);
    // With 10 of margin and half of 48 the inset is 34. On a 320 by 480 screen the square's centre
    // is at (126, -206) from the ad's centre, which leaves 10 to both edges.
    constexpr double inset = closeSquareMargin + closeSquareSize / 2;
    closeSquare.name = "closeButton";
    closeSquare.moveTo({size.width / 2 - inset, inset - size.height / 2});
    closeSquare.isVisible = false;
    ad.scope.after(closeDelay, [&closeSquare] { closeSquare.isVisible = true; });
    ad.scope.onTap(closeSquare, [this, onClose = std::move(onClose)](const Touch&) {
        overlay.remove();
        onClose();
        return true;
    });
}

void AdsSimulator::showBanner() {
    // The setting is read at each showing, so a banner put aside does not return if ads were
    // disabled meanwhile.
    bannerShown = player.adsAreEnabled();
    if (!bannerShown || banner)
        return;
    const Size size{engine.screen.width, properties::bannerHeight};
    banner = engine.stage.add<Actor>(engine);
    banner->name = "simulatorBanner";
    banner->moveTo({engine.screen.center.x, engine.screen.bounds().yMax - size.height / 2});
    addInvisibleGround(*banner, size);
    pictures.addTo(*banner, bannerPicture, size);
}

void AdsSimulator::hideBanner() {
    bannerShown = false;
    banner.remove();
}

void AdsSimulator::putBannerAside() {
    if (!bannerShown)
        return;
    engine.events.dispatch(eventTypeHideBanner);
    // The event just sent reaches hideBanner, which clears the flag. Without setting it again,
    // bringBannerBack would do nothing.
    bannerShown = true;
}

void AdsSimulator::bringBannerBack() {
    if (bannerShown)
        engine.events.dispatch(eventTypeShowBanner);
}

// The overlay is raised after the banner, so it ends up above it.
void AdsSimulator::stayOnTop() {
    if (banner)
        banner->toFront();
    if (overlay)
        overlay->toFront();
}

} // namespace tombrelle
