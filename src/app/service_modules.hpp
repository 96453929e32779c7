// The game's side of the outside services: ads, the publisher, the game network, analytics, promotion and the reminder.
#pragma once

#include "platform/publisher_bridge.hpp"
#include "services/ads/ads.hpp"
#include "services/analytics/ga.hpp"
#include "services/cross_promo/cps.hpp"
#include "services/cross_promo/cross_promo.hpp"
#include "services/game_network/game_network_handler.hpp"
#include "services/purchases/iap.hpp"
#include "services/purchases/purchase_grant.hpp"
#include "services/purchases/video_counters.hpp"
#include "services/reminder/local_notifications_handler.hpp"

namespace tombrelle {

class Button;
struct CoreModules;
struct PresentationModules;

class ServiceModules {
    CoreModules& core;
    Toolkit& toolkit;
    const std::unique_ptr<Ads> ownAds;
    const std::unique_ptr<PublisherBridge> ownBridge; // where the platform has none
    const std::unique_ptr<Store> ownStore;            // the simulator's

public:
    ServiceModules(CoreModules& core, PresentationModules& presentation);

    void startBehindSplash();

    // Just before the board opens.
    void startAfterSplash();

    void suspend();
    void resume();

    // Does nothing in a build without the service's address.
    void startCrossPromotion();

    // Likes the publisher's page, and answers whether the player was taken there.
    bool likePublisherPage();

    // Already animated, or null when there is nothing to promote. A tap calls `removeMe` first.
    std::unique_ptr<Button> makeCrossPromoButton(Callback removeMe);

    Ads& ads;
    PublisherBridge& varnel;
    GameNetworkHandler gameNetworkHandler;
    LocalNotificationsHandler localNotificationsHandler;
    std::optional<Cps> cps;

    StoreWrapper storeWrapper;
    PurchaseGrant purchaseGrant;
    VideoCounters videoCounters;
    Iap iap;

private:
    void startPublisherAd();
    PromoLinks promoLinks() const;

    std::optional<CrossPromo> crossPromo;
    std::optional<GA> analytics;
    bool remindsThisLaunch = false;
    Scope scope;
};

} // namespace tombrelle
