/*
 * Runs the start in two halves. The first goes at once and leaves its warm-ups to the scope's
 * later callbacks; the second waits for the splash's time to run out and opens the board. The
 * callbacks hold the modules by reference, so those must stay in place throughout.
 */
#include "app/start_up.hpp"

#include "app/board_scene.hpp"
#include "app/modules.hpp"
#include "collection/characters/chooser_warm_up.hpp"
#include "core/events/ad_events.hpp"

namespace tombrelle {
namespace {

double splashTime(const Device& device) {
    return device.isAndroid() || device.isSimulator ? 2500 : 1000;
}

void freeBannerRoomWhenAdsEnd(Modules& modules) {
    if (!modules.core.player.adsAreEnabled())
        return;
    modules.scope.listen(eventTypeDisableAds, [&modules] {
        modules.scope.unlisten(eventTypeDisableAds);
        modules.core.bannerRoom.bannerDisplayed = false;
        modules.core.engine.events.dispatch(eventTypeHideBanner);
    });
}

// One kind of drawing a frame, while the splash shows.
void warmUpCamera(Scope& scope, Camera& camera) {
    // Schedules itself again for as long as the camera reports more to warm up, so the chain ends
    // by itself.
    scope.after(1, [&scope, &camera] {
        if (camera.warmUp())
            warmUpCamera(scope, camera);
    });
}

void startBehindSplash(Modules& modules) {
    modules.core.player.removeValue(keys::newBestScore);
    modules.services.startBehindSplash();
    modules.ladder.startCrossPromo = [&modules] { modules.services.startCrossPromotion(); };
    warmUpChooser(modules.scope, modules.presentation.toolkit, modules.core.characters);
    // The share button's mask, which would otherwise be read in the frame that brings the menu back after a good run.
    modules.scope.after(1, [&modules] { modules.presentation.toolkit.mask("mask-share.png"); });
    warmUpCamera(modules.scope, modules.core.engine.camera);
}

void startAfterSplash(Modules& modules) {
    modules.ladder.challenges.loadChallengeData();
    modules.achievements.loadAchievementData();
    checkAudioMix(modules);
    modules.presentation.start();

    freeBannerRoomWhenAdsEnd(modules);
    modules.lifeCycle.emplace(modules);

    modules.services.startAfterSplash();
    openBoardScene(modules);
    // Raised last, when the services have started and the board is open.
    modules.core.serviceFlags.IAP_CAN_BE_USED = true;
}

} // namespace

void startUp(Modules& modules, Handle<DisplayObject> splash, double shownAt) {
    startBehindSplash(modules);
    // Time already spent counts: shown at 300 with 1000 to stay, and now at 900, the splash has
    // 400 left.
    const double splashLeft = shownAt + splashTime(modules.core.platform.device) - modules.core.engine.now();
    modules.scope.after(splashLeft, [&modules, splash]() mutable {
        startAfterSplash(modules);
        // Taken away after the board is opened, so the splash covers the building of it.
        splash.remove();
    });
}

} // namespace tombrelle
