// Turns an announced purchase into its effect on the profile: stars for a pack, the double value, and with the first
// purchase of anything no more ads. The credit and the ledger's note that the purchase is paid go to disk in one save,
// and only then is the store's transaction finished.
#pragma once

#include "core/events/purchase_events.hpp"
#include "core/state/banner_room.hpp"
#include "engine/loop/scope.hpp"
#include "presentation/alerts.hpp"
#include "services/purchases/purchase_ledger.hpp"

namespace tombrelle {

class Player;

class PurchaseGrant {
public:
    PurchaseGrant(EventLoop& loop, Player& player, BannerRoom& bannerRoom, const Alerts& alerts,
                  const Language& language);

private:
    void grantPurchase(const IapBought& purchase);
    void tellNotSaved(const IapBought& purchase);

    Player& player;
    PurchaseLedger ledger;
    BannerRoom& bannerRoom;
    const Alerts& alerts;
    const Language& language;
    Dispatcher& events;
    Scope scope;
};

} // namespace tombrelle
