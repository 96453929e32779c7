/*
 * Chooses what stands behind each outside service, the platform's own or a replacement, and builds
 * the handlers on that choice. Starting has two steps. Behind the splash it settles whether this
 * launch sends reminders, loads the publisher's ad and may start cross-promotion; after the splash
 * it takes over the promotion's data and starts the analytics. Suspending and resuming then follow
 * the decision about reminders.
 */
#include "app/service_modules.hpp"

#include "app/core_modules.hpp"
#include "app/presentation_modules.hpp"
#include "core/log.hpp"
#include "core/properties/ladder.hpp"
#include "core/social_pages.hpp"
#include "services/ads/network_ads.hpp"
#include "services/cross_promo/cross_promo_button.hpp"
#include "services/publisher/absent_bridge.hpp"
#include "services/purchases/prices.hpp"
#include "services/simulator/ads_simulator.hpp"
#include "services/simulator/moxbury_simulator.hpp"
#include "services/simulator/store_simulator.hpp"

namespace tombrelle {

namespace {

TestPictures testPictures(CoreModules& core) {
    return {core.engine, core.platform.outside.http, core.platform.folders, core.settings.TEST_ADS_URL};
}

std::unique_ptr<Ads> makeAds(CoreModules& core, Toolkit& toolkit) {
    const Platform& platform = core.platform;
    if (platform.device.isSimulator)
        return std::make_unique<AdsSimulator>(testPictures(core), platform.dialogs, core.player);
    return std::make_unique<NetworkAds>(NetworkAds::Needs{toolkit, platform.outside.adNetwork, platform.outside.http,
                                                          platform.device, platform.system, platform.clock,
                                                          core.settings, core.player});
}

// Null means that the platform brings its own bridge, which is used even on a simulator. Otherwise
// the simulator gets a simulated one and a device one that stands for its absence, so there is a
// bridge to refer to in each case.
std::unique_ptr<PublisherBridge> replaceMissingBridge(CoreModules& core, const Toolkit& toolkit) {
    if (core.platform.outside.publisherBridge)
        return nullptr;
    if (core.platform.device.isSimulator)
        return std::make_unique<MoxburySimulator>(testPictures(core), toolkit, core.serviceFlags);
    return std::make_unique<AbsentBridge>();
}

// Here the simulator comes first: it gets the simulated store even if the platform offers one.
// Null leaves the choice to the platform's store.
std::unique_ptr<Store> makeSimulatedStore(CoreModules& core) {
    if (!core.platform.device.isSimulator)
        return nullptr;
    return std::make_unique<StoreSimulator>(core.engine, iapTable(core.settings, core.characters),
                                            getCurrency(core.platform.device.country), core.engine.random.split());
}

} // namespace

// The own... members hold the objects made here, while ads and varnel are mere references, to them
// or to the platform's bridge. The owners therefore have to be declared before the references and
// the handlers that use them.
ServiceModules::ServiceModules(CoreModules& core, PresentationModules& presentation)
    : core(core), toolkit(presentation.toolkit), ownAds(makeAds(core, toolkit)),
      ownBridge(replaceMissingBridge(core, toolkit)), ownStore(makeSimulatedStore(core)), ads(*ownAds),
      varnel(ownBridge ? *ownBridge : *core.platform.outside.publisherBridge),
      gameNetworkHandler({core.engine, core.platform.outside.gameNetwork, core.platform.device, core.platform.clock,
                          core.settings, core.player}),
      localNotificationsHandler({core.engine, core.platform.outside.notifications, core.platform.device,
                                 core.platform.clock, core.player, core.language}),
      storeWrapper({core.engine, ownStore ? ownStore.get() : core.platform.outside.store, core.platform.device,
                    core.platform.dialogs, presentation.alerts, iapTable(core.settings, core.characters)}),
      purchaseGrant(core.engine, core.player, core.bannerRoom, presentation.alerts, core.language),
      videoCounters(core.engine, core.player, core.platform.clock),
      iap(storeWrapper, core.player, core.serviceFlags, core.platform.dialogs, presentation.alerts),
      scope(core.engine) {}

void ServiceModules::startBehindSplash() {
    const Player& player = core.player;
    // Decided here and kept: with askForLocalNotifications false and the tutorial completed it is
    // true. A tutorial finished later in the session does not change it until this runs again.
    remindsThisLaunch = !player.getValue(keys::askForLocalNotifications) && player.getValue(keys::tutorialCompleted);
    if (remindsThisLaunch)
        localNotificationsHandler.removeNotifications();

    startPublisherAd();
    if (player.getValue(keys::lastCompletedChallengeIndex) >= properties::challengeNumberRequiredForCrossPromo)
        startCrossPromotion();
}

void ServiceModules::startAfterSplash() {
    const Platform& platform = core.platform;
    // The condition groups as (cps && initialized), so data() is asked only of an existing,
    // initialised object; in other cases crossPromo gets null. The pointer leads to what cps hands
    // out, so cps has to stay alive as long as crossPromo uses it.
    crossPromo.emplace(platform.device, platform.folders,
                       cps && core.serviceFlags.cpsInitialized ? &cps->data() : nullptr);
    analytics.emplace(core.engine, platform.outside.analytics, iapTable(core.settings, core.characters));
    analytics->init(platform.device, core.settings);
}

// The daily reminder is set as the game goes to the background and removed when it comes back, so
// it can appear only while the player is away.
void ServiceModules::suspend() {
    if (!remindsThisLaunch)
        return;
    localNotificationsHandler.removeTestNotifications();
    localNotificationsHandler.addDailyRewardNotification();
}

void ServiceModules::resume() {
    if (remindsThisLaunch)
        localNotificationsHandler.removeNotifications();
}

void ServiceModules::startPublisherAd() {
    // A player past the tutorial gets the ad loaded at once. For a newcomer the load waits for
    // eventTypeLoadMoxbury, which also sets the number of games that the ad lasts.
    if (core.player.getValue(keys::tutorialCompleted))
        varnel.loadMoxburyAd();
    else
        scope.listen(eventTypeLoadMoxbury, [this] {
            // Set before the load, so that a failure reported during it can still bring the number
            // down to 0.
            core.serviceFlags.gamesUntilMoxburyAdDisabled = ServiceFlags::gamesWithMoxburyAd;
            varnel.loadMoxburyAd();
        });

    scope.listen(moxburyAdFailedEvent, [this] {
        // With no ad to wait for, the count drops to 0, and a player with ads enabled gets a
        // banner instead, except on Android.
        core.serviceFlags.gamesUntilMoxburyAdDisabled = 0;
        if (!core.platform.device.isAndroid() && core.player.adsAreEnabled())
            core.engine.events.dispatch(eventTypeShowBanner);
    });
}

void ServiceModules::startCrossPromotion() {
    const Platform& platform = core.platform;
    if (core.settings.LTS_URL.empty()) {
        log::debug("cross-promotion is not started: the build has no LTS_URL");
        return;
    }
    // A repeated call keeps the existing object and runs only init() again, so a pointer to its
    // data is not left dangling.
    if (!cps)
        cps.emplace(Cps::Needs{toolkit, platform.outside.http, promoLinks(), platform.folders, platform.clock,
                               core.serviceFlags, core.settings.LTS_URL});
    cps->init(cpsOptionsFor(platform.device, core.settings));
}

// The publisher's bridge likes the page in its own way. One that cannot, such as the stand-in for a bridge that the
// device lacks, answers false, and the page is then opened as any other.
bool ServiceModules::likePublisherPage() {
    return varnel.moxburyFacebookLike() || core.socialPages.socialPluginOpen(SocialService::facebook, publisherPage);
}

// Null when there is nothing to promote, or before startAfterSplash() has made crossPromo, so the
// caller has to allow for no button. Otherwise the caller owns the button, which is already
// animated.
std::unique_ptr<Button> ServiceModules::makeCrossPromoButton(Callback removeMe) {
    std::optional<PromoItem> item = crossPromo ? crossPromo->getPromoData() : std::nullopt;
    if (!item)
        return nullptr;
    auto button = std::make_unique<CrossPromoButton>(
        toolkit, promoLinks(), core.menuFlags,
        CrossPromoOptions{.promoData = std::move(*item), .removeMe = std::move(removeMe)});
    button->animate();
    return button;
}

PromoLinks ServiceModules::promoLinks() const {
    return {core.platform.device, core.platform.system, core.platform.dialogs};
}

} // namespace tombrelle
