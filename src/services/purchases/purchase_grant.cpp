/*
 * Handles each announced purchase in a fixed order: work out the effect, change the profile in
 * memory, save once, and only then send out the news. If the save fails, the changes are put back
 * and the handler stops before the event that makes Iap finish the transaction. The ledger works
 * on the same player, so its entry goes into the same save as the credit.
 */
#include "services/purchases/purchase_grant.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/language/texts.hpp"
#include "core/log.hpp"
#include "core/profile/player.hpp"
#include "core/properties/products.hpp"

namespace tombrelle {

namespace {

// Null for a type that is not in the table, for which grantPurchase credits 0 stars.
const properties::StarPack* packOf(std::string_view type) {
    const auto* pack = std::ranges::find(properties::starPacks, type, &properties::StarPack::type);
    return pack == properties::starPacks.end() ? nullptr : pack;
}

} // namespace

PurchaseGrant::PurchaseGrant(EventLoop& loop, Player& player, BannerRoom& bannerRoom, const Alerts& alerts,
                             const Language& language)
    : player(player), ledger(player), bannerRoom(bannerRoom), alerts(alerts), language(language), events(loop.events),
      scope(loop) {
    scope.listen(eventTypeIapBought, [this](const IapBought& purchase) { grantPurchase(purchase); });
}

void PurchaseGrant::grantPurchase(const IapBought& purchase) {
    // Both ways out of this method switch this back on, so a new early return has to do it too.
    events.dispatch(eventTypeSetCurrencyListener, {.state = false});

    const properties::StarPack* pack = packOf(purchase.type);
    const bool isDoubleValue = purchase.type == properties::iapTypeHardCurrency5;
    // Asked before adsDisabled is set below, and kept, since the rollback and the ad events need
    // the answer from before the purchase.
    const bool isFirstPurchase = player.adsAreEnabled();
    const int starsCredited = pack ? pack->stars : 0;

    // The credit stands only once it is on disk. Otherwise the transaction stays open, and the store brings it back.
    const int balanceBefore = player.getValue(keys::currencyCounter);
    const bool doubleBefore = player.getValue(keys::doubleStars);
    // A copy, since the ledger changes the list in place and may drop its oldest ids, which taking
    // out the new one would not bring back.
    const std::vector<std::string> paidBefore = player.getValue(keys::paidTransactions);
    player.setIncrValue(keys::currencyCounter, starsCredited, doNotWriteToFile);
    if (isDoubleValue)
        player.setValue(keys::doubleStars, true, doNotWriteToFile);
    if (isFirstPurchase)
        player.setValue(keys::adsDisabled, true, doNotWriteToFile);
    ledger.record(purchase.transaction);
    // The game goes on with this profile after a failed save. With 120 stars and a pack of 500,
    // memory holds 620 here, and without the rollback a later save would keep that for a purchase
    // that is still open.
    if (!player.store()) {
        player.setValue(keys::currencyCounter, balanceBefore, doNotWriteToFile);
        player.setValue(keys::doubleStars, doubleBefore, doNotWriteToFile);
        if (isFirstPurchase)
            player.removeValue(keys::adsDisabled, doNotWriteToFile);
        // With no ids before, the key goes away again instead of staying behind as an empty list.
        if (paidBefore.empty())
            player.removeValue(keys::paidTransactions, doNotWriteToFile);
        else
            player.setValue(keys::paidTransactions, paidBefore, doNotWriteToFile);
        tellNotSaved(purchase);
        events.dispatch(eventTypeSetCurrencyListener, {.state = true});
        return;
    }

    if (pack) {
        events.dispatch(eventTypeStarsCountChanged,
                        {.value = player.getValue(keys::currencyCounter), .last = true, .duration = 1000});
        alerts.tell(texts::nativeAlertIAPTransactionCompletedTitle,
                    language.text(texts::nativeAlertIAPTransactionCompletedText1) + ' ' +
                        std::to_string(starsCredited) + ' ' +
                        language.text(texts::nativeAlertIAPTransactionCompletedText2));
    } else if (isDoubleValue) {
        events.dispatch(eventTypeDoubleStarsRefresh);
        alerts.tell(texts::nativeAlertIAPTransactionCompletedTitle,
                    texts::nativeAlertTransactionCompletedDoubleValueText);
    }

    if (isFirstPurchase) {
        bannerRoom.bannerDisplayed = false;
        events.dispatch(eventTypeDisableAds);
        events.dispatch(eventTypeRegenerateAndShowChallengeBar, {.doNotShow = !purchase.restored});
    }

    events.dispatch(eventTypeAnimateUpdateCurrency, {.value = starsCredited});
    events.dispatch(eventTypePlayGoldCollectedSound, {.amount = starsCredited});
    events.dispatch(eventTypeIapGranted, purchase);
    // Iap answers this by finishing the transaction, so it must stay behind the successful save.
    events.dispatch(eventTypeIapFinished, {.transaction = purchase.transaction});
    events.dispatch(eventTypeSetCurrencyListener, {.state = true});
}

// The store has taken the payment and keeps the transaction open, so the player learns that nothing is lost: the next
// launch that can save pays it.
void PurchaseGrant::tellNotSaved(const IapBought& purchase) {
    log::error("the purchase of {} is not granted yet, since the profile cannot be saved", purchase.type);
    alerts.tell(texts::nativeAlertInfoTitle, texts::nativeAlertIAPNotSavedText);
}

} // namespace tombrelle
